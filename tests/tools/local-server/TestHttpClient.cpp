/*
 * Talks HTTP/1.1 to the server on the loopback address through plain sockets. Get and Post add
 * their headers and go through Request, which builds the bytes, to SendRaw, which sends them and
 * parses one reply. SendAndCollect and Collect skip the parsing and return the raw bytes that
 * arrive within a time limit. All of them share one descriptor, which EnsureConnected opens when
 * needed and Disconnect resets to -1.
 */
#include "TestHttpClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace localserver::test {

namespace {

// Limits each wait for more bytes, not the whole reply: a server that keeps sending small pieces
// can take longer.
constexpr int kReplyTimeoutMs = 5000;

} // namespace

TestHttpClient::TestHttpClient(int port) : _port(port) {}

TestHttpClient::~TestHttpClient() {
    Disconnect();
}

void TestHttpClient::Disconnect() {
    // A descriptor of -1 means there is no connection, so calling this twice closes nothing twice.
    if (_fd >= 0)
        ::close(_fd);
    _fd = -1;
}

bool TestHttpClient::EnsureConnected() {
    if (_fd >= 0) {
        // A kept-alive connection the server has since closed reads as ready with nothing to read.
        pollfd entry{_fd, POLLIN, 0};
        char probe;
        // A poll result of 0 means the connection is open and idle. Otherwise one byte is peeked
        // at without removing it: unread data keeps the connection, while end of stream or an
        // error leads to a new one.
        if (::poll(&entry, 1, 0) == 0 || ::recv(_fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) > 0)
            return true;
        Disconnect();
    }
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(_port));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        Disconnect();
        return false;
    }
    return true;
}

// Appends up to 8192 bytes of what has arrived. False covers a timeout, an error and a closed
// connection alike, so callers cannot tell them apart.
bool TestHttpClient::ReadMore(std::string& buffer, int timeoutMs) {
    pollfd entry{_fd, POLLIN, 0};
    if (::poll(&entry, 1, timeoutMs) <= 0)
        return false;
    char chunk[8192];
    ssize_t received = ::recv(_fd, chunk, sizeof(chunk), 0);
    if (received <= 0)
        return false;
    buffer.append(chunk, static_cast<std::size_t>(received));
    return true;
}

TestReply TestHttpClient::Get(const std::string& target, const std::string& token) {
    Headers headers = {{"Content-Type", "application/json; charset=UTF-8"}};
    if (!token.empty())
        headers.emplace_back("Authorization", "Bearer " + token);
    return Request("GET", target, "", headers);
}

TestReply TestHttpClient::Post(const std::string& target, const std::string& body, const std::string& token) {
    Headers headers = {{"Content-Type", "application/json; charset=UTF-8"}};
    if (!token.empty())
        headers.emplace_back("Authorization", "Bearer " + token);
    return Request("POST", target, body, headers);
}

TestReply TestHttpClient::Request(const std::string& method, const std::string& target,
                                  const std::string& body, const Headers& headers) {
    std::string bytes =
        method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(_port) + "\r\n";
    for (const auto& [name, value] : headers)
        bytes += name + ": " + value + "\r\n";
    // A POST states its length even when the body is empty, so the server sees an explicit 0; a
    // GET without a body leaves the header out.
    if (method != "GET" || !body.empty())
        bytes += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    bytes += "\r\n" + body;
    return SendRaw(bytes);
}

TestReply TestHttpClient::SendRaw(const std::string& bytes) {
    TestReply reply;
    // MSG_NOSIGNAL turns a write to a closed connection into an error return, where SIGPIPE would
    // end the test process. A partial send counts as failure too.
    if (!EnsureConnected() ||
        ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
        return reply;
    std::string buffer;
    std::size_t headEnd;
    for (;;) {
        // Searched again from the start after each read, since the blank line that ends the head
        // can be split between two reads.
        headEnd = buffer.find("\r\n\r\n");
        // An interim "100 Continue" is skipped; the final reply follows it.
        if (headEnd != std::string::npos && buffer.compare(0, 12, "HTTP/1.1 100") == 0) {
            buffer.erase(0, headEnd + 4);
            continue;
        }
        if (headEnd != std::string::npos)
            break;
        if (!ReadMore(buffer, kReplyTimeoutMs)) {
            Disconnect();
            return reply;
        }
    }
    std::string head = buffer.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    // "HTTP/1.1 " takes nine characters, so the three digits of the status start at index 9.
    reply.status = std::stoi(head.substr(9, 3));
    std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        std::size_t end = head.find("\r\n", pos);
        // The head was cut before its closing line breaks, so the last header has none of its own
        // and runs to the end.
        if (end == std::string::npos)
            end = head.size();
        std::string line = head.substr(pos, end - pos);
        std::size_t colon = line.find(':');
        std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
        reply.headers.emplace_back(line.substr(0, colon),
                                   valueStart == std::string::npos ? "" : line.substr(valueStart));
        pos = end + 2;
    }
    // A reply without a Content-Length is taken to have no body.
    std::size_t length =
        std::stoul(reply.Header("Content-Length").empty() ? "0" : reply.Header("Content-Length"));
    std::size_t bodyStart = headEnd + 4;
    // The reads for the head may already have brought in part of the body. With the head ending at
    // 100 and a length of 20, reading goes on until 124 bytes are there.
    while (buffer.size() < bodyStart + length) {
        if (!ReadMore(buffer, kReplyTimeoutMs)) {
            Disconnect();
            return reply;
        }
    }
    reply.body = buffer.substr(bodyStart, length);
    // Set only once the whole body is in. A reply cut short can carry a status and headers but
    // returns before this.
    reply.received = true;
    if (strcasecmp(reply.Header("Connection").c_str(), "close") == 0)
        Disconnect();
    return reply;
}

std::string TestHttpClient::SendAndCollect(const std::string& bytes, int ms) {
    if (!EnsureConnected() ||
        ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
        return {};
    return Collect(ms);
}

std::string TestHttpClient::Collect(int ms) {
    std::string buffer;
    // Does not connect by itself: without an open connection there is nothing to collect.
    if (_fd < 0)
        return buffer;
    // The end time is fixed once and each read gets only what is left of it, so steady traffic
    // cannot stretch the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadMore(buffer, static_cast<int>(left.count())))
            break;
    }
    return buffer;
}

} // namespace localserver::test
