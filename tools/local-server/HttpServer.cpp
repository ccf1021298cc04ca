/*
 * Serves HTTP/1.x over IPv4, with one thread accepting connections and one more for each
 * connection. Start binds the socket and launches AcceptLoop, which hands each client to Serve;
 * that loops over ReadRequest, the handler and Send until either side ends the connection. Bytes
 * read past one request stay in the connection's buffer for the next. The stop flag and the
 * connection list are shared under _mutex; Stop sets the flag, wakes every kind of wait and joins
 * the threads before it closes their sockets. The handler runs on the connection threads, so it
 * must cope with concurrent calls.
 */
#include "HttpServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace localserver {

namespace {

// Checked while the blank line that ends the head is still missing, and in the same way for a
// single line of a chunked body.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
// Holds for a declared length, for one chunk and for the sum of all chunks.
constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;
// An idle kept-alive connection, or a client that stops sending halfway, is dropped after this long.
constexpr int kIdleTimeoutMs = 30000;

const char* ReasonPhrase(int status) {
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        // Any other status still gets a phrase, for example "OK" for 302 and "Error" for 429.
        return status < 400 ? "OK" : "Error";
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Compares whole comma-separated elements, so "Keep-Alive, Upgrade" contains "keep-alive", but
// "closed" does not contain "close".
bool ContainsTokenIgnoreCase(std::string_view list, std::string_view token) {
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        if (HttpRequest::EqualsIgnoreCase(Trim(list.substr(0, comma)), token))
            return true;
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

// Accepts bare digits only, with no sign, prefix or blanks, and writes out only on success. In
// base 16, "1a" gives 1 * 16 + 10 = 26.
bool ParseSize(std::string_view text, int base, std::size_t& out) {
    if (text.empty())
        return false;
    std::size_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value * base + digit;
        // Testing after every digit keeps value small enough that the next multiplication cannot
        // overflow, however long the text is.
        if (value > kMaxBodyBytes)
            return false;
    }
    out = value;
    return true;
}

// Splits the request target into path and query; an absolute-form target loses its scheme and host.
void SplitTarget(HttpRequest& request, std::string_view target) {
    std::size_t scheme = target.find("://");
    if (scheme != std::string_view::npos && target.find('/') > scheme) {
        std::size_t slash = target.find('/', scheme + 3);
        target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
    }
    request.target = std::string(target);
    std::size_t question = target.find('?');
    request.path = std::string(target.substr(0, question));
    request.query =
        question == std::string_view::npos ? std::string() : std::string(target.substr(question + 1));
}

} // namespace

HttpServer::HttpServer(Handler handler) : _handler(std::move(handler)) {}

HttpServer::~HttpServer() {
    Stop();
}

// Returns the bound port, or -1 when any step fails, with the socket closed again. While the
// server runs, a second call ignores its arguments and returns the current port.
int HttpServer::Start(const std::string& host, int port) {
    if (_running)
        return _port;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Lets a restarted server bind the port again while old connections are still in TIME_WAIT.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    // inet_pton takes only a dotted IPv4 address, so a name such as "localhost" fails here.
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 64) != 0) {
        ::close(fd);
        return -1;
    }
    // Port 0 lets the system choose a free port; reading the address back gives the real number.
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (::pipe2(_wakePipe, O_CLOEXEC) != 0) {
        ::close(fd);
        return -1;
    }
    _listenFd = fd;
    _port = ntohs(address.sin_port);
    {
        // Clears the flag a previous Stop left set; otherwise the new accept thread would leave
        // its loop at once.
        std::lock_guard lock(_mutex);
        _stopping = false;
    }
    _running = true;
    _acceptThread = std::thread([this] { AcceptLoop(); });
    return _port;
}

// Must not be called from the handler, because it joins the thread the handler runs on. Without a
// running server it does nothing, so the destructor can call it after an explicit Stop.
void HttpServer::Stop() {
    if (!_running)
        return;
    {
        // Setting the flag under the mutex means a thread in Wait cannot test it, miss the
        // notification and then sleep its full time.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stopSignal.notify_all();
    // The accept thread sleeps in poll without a timeout, where the condition variable cannot
    // reach it; a byte in the pipe ends that poll.
    char wake = 1;
    [[maybe_unused]] ssize_t written = ::write(_wakePipe[1], &wake, 1);
    // Once this thread is gone nothing adds connections, so the list taken below is complete.
    if (_acceptThread.joinable())
        _acceptThread.join();

    // The list is moved out so that the joins run without the mutex. Connection threads take it in
    // Stopping and Wait, and joining them while holding it would deadlock.
    std::list<Connection> connections;
    {
        std::lock_guard lock(_mutex);
        connections.swap(_connections);
    }
    // Shutting the sockets down wakes the threads blocked in recv or send; they are closed only after the
    // join so that no descriptor number is reused under a running thread.
    for (auto& connection : connections)
        ::shutdown(connection.fd, SHUT_RDWR);
    for (auto& connection : connections) {
        if (connection.thread.joinable())
            connection.thread.join();
        ::close(connection.fd);
    }
    ::close(_listenFd);
    ::close(_wakePipe[0]);
    ::close(_wakePipe[1]);
    _listenFd = _wakePipe[0] = _wakePipe[1] = -1;
    _running = false;
}

bool HttpServer::Stopping() {
    std::lock_guard lock(_mutex);
    return _stopping;
}

// Sleeps for ms, but a stop cuts it short. True means the time passed and the caller may go on;
// false means the server is stopping.
bool HttpServer::Wait(int ms) {
    std::unique_lock lock(_mutex);
    _stopSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return _stopping; });
    return !_stopping;
}

void HttpServer::ReapFinishedConnections() {
    std::lock_guard lock(_mutex);
    for (auto it = _connections.begin(); it != _connections.end();) {
        // done is set as the thread's last act, after its final use of the mutex, so joining under
        // the lock neither deadlocks nor waits long.
        if (*it->done) {
            it->thread.join();
            ::close(it->fd);
            it = _connections.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpServer::AcceptLoop() {
    pollfd fds[2] = {{_listenFd, POLLIN, 0}, {_wakePipe[0], POLLIN, 0}};
    while (!Stopping()) {
        // Waits for a client or for the wake byte from Stop, whichever comes first.
        int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || (fds[1].revents & POLLIN))
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        int client = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Without this, Nagle's algorithm could hold back small writes and blur the timing of
        // trickled bytes.
        int yes = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        // Finished connections are collected only when a new client arrives, so until then their
        // entries and descriptors remain.
        ReapFinishedConnections();
        // Held until the entry is in the list. The new thread blocks on its first Stopping call
        // until then, so it never serves a connection that is not yet listed.
        std::lock_guard lock(_mutex);
        auto done = std::make_shared<std::atomic<bool>>(false);
        _connections.push_back({client, std::thread([this, client, done] {
                                    Serve(client);
                                    *done = true;
                                }),
                                done});
    }
}

bool HttpServer::Send(int fd, std::string_view data) {
    while (!data.empty()) {
        // send may take only part of the data, so the loop goes on with the rest. MSG_NOSIGNAL
        // turns a write to a closed peer into an error instead of a SIGPIPE that would end the
        // process.
        ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Appends whatever has arrived, up to one chunk. Timeout, end of stream and error all give false.
// The append may reallocate the buffer, which invalidates any view into it. The time limit applies
// to each read, not to the whole request.
bool HttpServer::ReadMore(int fd, std::string& buffer) {
    pollfd entry{fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, kIdleTimeoutMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return false;
    char chunk[16384];
    ssize_t received;
    do {
        received = ::recv(fd, chunk, sizeof(chunk), 0);
    } while (received < 0 && errno == EINTR);
    if (received <= 0)
        return false;
    buffer.append(chunk, static_cast<std::size_t>(received));
    return true;
}

bool HttpServer::ReadChunkedBody(int fd, std::string& buffer, std::size_t offset, std::string& body,
                                 std::size_t& consumed) {
    // Traced from offset 0, "5\r\nhello\r\n0\r\n\r\n" has its data at 3, moves pos to 3 + 5 + 2 =
    // 10, reads the zero size up to 13 and the empty line up to 15, which becomes consumed.
    std::size_t pos = offset;
    auto readLine = [&](std::string_view& line) {
        std::size_t end;
        while ((end = buffer.find("\r\n", pos)) == std::string::npos) {
            if (buffer.size() - pos > kMaxHeadBytes || !ReadMore(fd, buffer))
                return false;
        }
        line = std::string_view(buffer).substr(pos, end - pos);
        pos = end + 2;
        return true;
    };
    for (;;) {
        std::string_view line;
        if (!readLine(line))
            return false;
        std::size_t size;
        // Anything after a semicolon is a chunk extension and is ignored.
        if (!ParseSize(Trim(line.substr(0, line.find(';'))), 16, size) || body.size() + size > kMaxBodyBytes)
            return false;
        if (size == 0) {
            // Trailer lines up to the empty one are read and dropped.
            do {
                if (!readLine(line))
                    return false;
            } while (!line.empty());
            consumed = pos;
            return true;
        }
        // The extra 2 is the line break that must follow the data; it is checked but not copied
        // into the body.
        while (buffer.size() < pos + size + 2) {
            if (!ReadMore(fd, buffer))
                return false;
        }
        if (buffer.compare(pos + size, 2, "\r\n") != 0)
            return false;
        body.append(buffer, pos, size);
        pos += size + 2;
    }
}

HttpServer::ReadResult HttpServer::ReadRequest(int fd, std::string& buffer, HttpRequest& request,
                                               bool& keepAlive) {
    std::size_t headEnd;
    for (;;) {
        // Skips empty lines before a request line, such as a stray line break after the previous
        // body. A lone "\r" stays until the next read completes it.
        while (buffer.compare(0, 2, "\r\n") == 0)
            buffer.erase(0, 2);
        headEnd = buffer.find("\r\n\r\n");
        if (headEnd != std::string::npos)
            break;
        if (buffer.size() > kMaxHeadBytes)
            return ReadResult::TooLarge;
        if (!ReadMore(fd, buffer))
            return ReadResult::Closed;
    }

    std::string_view head = std::string_view(buffer).substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    std::size_t firstSpace = requestLine.find(' ');
    std::size_t lastSpace = requestLine.rfind(' ');
    // Two separate spaces are required. The method ends at the first and the version starts after
    // the last, so spaces in between stay in the target.
    if (firstSpace == std::string_view::npos || lastSpace == firstSpace)
        return ReadResult::Malformed;
    std::string_view version = requestLine.substr(lastSpace + 1);
    if (version.substr(0, 7) != "HTTP/1.")
        return ReadResult::Malformed;
    request.method = std::string(requestLine.substr(0, firstSpace));
    SplitTarget(request, Trim(requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1)));

    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
    while (!rest.empty()) {
        std::size_t end = rest.find("\r\n");
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            return ReadResult::Malformed;
        request.headers.emplace_back(std::string(line.substr(0, colon)),
                                     std::string(Trim(line.substr(colon + 1))));
    }
    // HTTP/1.0 closes unless asked to keep the connection, later 1.x versions keep it unless asked
    // to close. This is settled before the body is read, because version is a view into buffer and
    // reading more may move it.
    std::string connection = request.Header("Connection");
    keepAlive = version == "HTTP/1.0" ? ContainsTokenIgnoreCase(connection, "keep-alive")
                                      : !ContainsTokenIgnoreCase(connection, "close");

    std::size_t bodyStart = headEnd + 4;
    std::size_t consumed = bodyStart;
    bool expectContinue = HttpRequest::EqualsIgnoreCase(request.Header("Expect"), "100-continue");
    auto sendContinue = [&] {
        // A client that sent the Expect header may hold its body back until this interim reply. It
        // is skipped when body bytes have already arrived: all of a counted body, or the start of
        // a chunked one.
        if (expectContinue) {
            expectContinue = false;
            Send(fd, "HTTP/1.1 100 Continue\r\n\r\n");
        }
    };
    // Chunked coding takes precedence over a Content-Length. With neither header the body is empty
    // and only the head is consumed.
    if (ContainsTokenIgnoreCase(request.Header("Transfer-Encoding"), "chunked")) {
        if (buffer.size() == bodyStart)
            sendContinue();
        std::string body;
        if (!ReadChunkedBody(fd, buffer, bodyStart, body, consumed))
            return ReadResult::Malformed;
        request.body = std::move(body);
    } else if (request.HasHeader("Content-Length")) {
        std::size_t length;
        if (!ParseSize(request.Header("Content-Length"), 10, length))
            return ReadResult::TooLarge;
        if (length > 0 && buffer.size() < bodyStart + length)
            sendContinue();
        while (buffer.size() < bodyStart + length) {
            if (!ReadMore(fd, buffer))
                return ReadResult::Closed;
        }
        request.body = buffer.substr(bodyStart, length);
        consumed = bodyStart + length;
    }
    // What remains is the start of the next pipelined request, which the next call parses first.
    buffer.erase(0, consumed);
    return ReadResult::Ok;
}

// Ends by shutting the socket down, which the client sees at once, but leaves the close to whoever
// joins this thread, so the descriptor number is not reused too early.
void HttpServer::Serve(int fd) {
    std::string buffer;
    int served = 0;
    while (!Stopping()) {
        HttpRequest request;
        bool keepAlive = true;
        ReadResult result = ReadRequest(fd, buffer, request, keepAlive);
        request.reusedConnection = served++ > 0;
        if (result == ReadResult::Closed)
            break;
        // After a request that could not be parsed the start of the next one is unknown, so the
        // connection ends with the error reply.
        if (result != ReadResult::Ok) {
            int status = result == ReadResult::TooLarge ? 413 : 400;
            Send(fd, "HTTP/1.1 " + std::to_string(status) + " " + ReasonPhrase(status) +
                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            break;
        }

        HttpResponse response;
        try {
            // An exception must not leave the thread function, as that would terminate the
            // process; it becomes an empty 500 reply.
            response = _handler(request);
        } catch (...) {
            response = HttpResponse{};
            response.status = 500;
        }
        if (response.delayMs > 0 && !Wait(response.delayMs))
            break;
        if (response.delivery == HttpResponse::Delivery::Close)
            break;

        std::string head =
            "HTTP/1.1 " + std::to_string(response.status) + " " + ReasonPhrase(response.status) + "\r\n";
        for (const auto& [name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        // The length comes from the full body even for HEAD, where the body itself is left out
        // below.
        head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
        head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";

        std::string_view body =
            request.method == "HEAD" ? std::string_view() : std::string_view(response.body);
        bool sent;
        if (response.delivery == HttpResponse::Delivery::Stall) {
            // Clamped for short bodies: with stallAfterBytes 10 and a body of 4, all 4 bytes go
            // out, the stall follows and nothing is left to send.
            std::size_t first = std::min(response.stallAfterBytes, body.size());
            sent = Send(fd, head + std::string(body.substr(0, first))) && Wait(response.stallMs) &&
                   Send(fd, body.substr(first));
        } else if (response.delivery == HttpResponse::Delivery::Trickle) {
            sent = Send(fd, head);
            // The wait comes before each byte, so 5 bytes at 100 ms take about half a second; a
            // stop or a failed send ends the loop early.
            for (std::size_t i = 0; sent && i < body.size(); ++i)
                sent = Wait(response.trickleMs) && Send(fd, body.substr(i, 1));
        } else {
            sent = Send(fd, head + std::string(body));
        }
        if (!sent || !keepAlive)
            break;
    }
    ::shutdown(fd, SHUT_RDWR);
}

} // namespace localserver
