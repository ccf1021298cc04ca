#pragma once

#include "HttpRequest.h"
#include "HttpResponse.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace localserver {

// A small HTTP/1.1 server on plain sockets: one thread accepts, one thread per connection answers. It keeps
// connections alive, reads fixed-length and chunked bodies and honours "Expect: 100-continue", which is all
// the game's HTTP client and the tests send. Owning the sockets lets it close a connection unanswered or
// stall a body halfway, which a stand-in server must be able to do on purpose.
class HttpServer {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpServer(Handler handler);
    ~HttpServer();

    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds host:port (port 0 picks a free one) and starts serving; the bound port, or -1 when it cannot
    // listen.
    int Start(const std::string& host, int port);
    // Wakes every waiting delay and stall, closes every connection and joins every thread.
    void Stop();
    bool IsRunning() const { return _running; }
    int Port() const { return _port; }

private:
    struct Connection {
        int fd = -1;
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    enum class ReadResult { Ok, Closed, Malformed, TooLarge };

    void AcceptLoop();
    void Serve(int fd);
    ReadResult ReadRequest(int fd, std::string& buffer, HttpRequest& request, bool& keepAlive);
    bool ReadMore(int fd, std::string& buffer);
    bool ReadChunkedBody(int fd, std::string& buffer, std::size_t offset, std::string& body,
                         std::size_t& consumed);
    bool Send(int fd, std::string_view data);
    // Waits up to ms milliseconds; false when the server is stopping.
    bool Wait(int ms);
    bool Stopping();
    void ReapFinishedConnections();

    Handler _handler;
    int _listenFd = -1;
    int _wakePipe[2] = {-1, -1};
    int _port = -1;
    std::atomic<bool> _running{false};
    std::thread _acceptThread;

    std::mutex _mutex;
    std::condition_variable _stopSignal;
    bool _stopping = false;
    std::list<Connection> _connections;
};

} // namespace localserver
