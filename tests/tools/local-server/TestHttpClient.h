#pragma once

#include "TestReply.h"

#include <string>
#include <utility>
#include <vector>

namespace localserver::test {

// A plain HTTP/1.1 client over one kept-alive loopback connection, reconnecting when the server closed it. It
// parses replies itself straight off the socket, so tests see exactly what the server sent.
class TestHttpClient {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    explicit TestHttpClient(int port);
    ~TestHttpClient();

    // Sends the JSON content type, and the bearer token when one is given.
    TestReply Get(const std::string& target, const std::string& token = "");
    TestReply Post(const std::string& target, const std::string& body, const std::string& token = "");
    TestReply Request(const std::string& method, const std::string& target, const std::string& body,
                      const Headers& headers);
    // Sends raw bytes and reads one reply.
    TestReply SendRaw(const std::string& bytes);
    // Sends raw bytes, then collects whatever arrives within ms milliseconds.
    std::string SendAndCollect(const std::string& bytes, int ms);
    // Collects what arrives within ms milliseconds, or until the server closes.
    std::string Collect(int ms);

private:
    bool EnsureConnected();
    void Disconnect();
    bool ReadMore(std::string& buffer, int timeoutMs);

    int _port;
    int _fd = -1;
};

} // namespace localserver::test
