/*
 * Passes links from one process to another over a Unix-domain socket and hands them to subscribed
 * handlers. ForwardOrListen offers a link to the process already listening; if none acknowledges
 * it, the link is delivered here and this process tries to listen itself. The listener thread
 * collects bytes per connection, posts each acceptable link through MainThread and then sends a
 * receipt. Deliver calls the handlers, or keeps the link pending until Subscribe or TakePending
 * picks it up. Handlers, the pending link and the listener's details share one mutex, which
 * Deliver releases before calling out.
 */
#include "engine/os/DeepLinks.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace engine::os {
namespace {

// Finish sends this and Forward compares the whole reply with it, so both processes must agree on
// the text, and it must fit Forward's 7-byte read.
constexpr const char* Acknowledge = "ok\n";
// Serves twice: as the send and receive timeout of a connecting client, and as the time the
// listener gives a sender.
constexpr int IoTimeoutMs = 2000;

// A socket of 0 or more is what marks the listener as running. A byte written to wakeWrite ends
// the thread's poll on wakeRead. The descriptors are plain ints, so StopListening has to close
// them.
struct Listener {
    int socket = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::string path;
    std::thread thread;
};

// The map is ordered by token, so handlers are called in the order they subscribed. There is room
// for one pending link: a later one replaces it, and empty means none. pendingPosted is true while
// a delivery of it is queued, which keeps a second one from being queued.
struct State {
    std::recursive_mutex mutex;
    std::map<int, DeepLinks::Handler> handlers;
    int nextToken = 0;
    std::string pending;
    bool pendingPosted = false;
    Listener listener;
};

// Never destroyed: services that unsubscribe in their destructors may outlive function statics at exit, and
// a listener thread still running then must not meet a destroyed std::thread.
State& Shared() {
    static State* state = new State;
    return *state;
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, because the terminating zero left by memset needs
    // the last byte.
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

void CloseFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

void SetTimeouts(int fd) {
    timeval timeout{IoTimeoutMs / 1000, (IoTimeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

// Gives a connected socket that the caller must close, or -1. The timeouts are set before
// connecting because on Linux the send timeout also bounds connect.
int Connect(const std::string& path) {
    sockaddr_un address;
    if (!FillAddress(path, address)) {
        return -1;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    SetTimeouts(fd);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Credentials that can't be read count as another user's.
bool SameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// One sender's connection. Connections are served side by side, so a slow or silent sender holds only its own
// slot, and only until its deadline.
struct Connection {
    int fd = -1;
    std::string received;
    std::chrono::steady_clock::time_point deadline;
};

constexpr std::size_t MaxConnections = 16;

// The link up to the first newline or the end of the stream; delivered and acknowledged when acceptable.
void Finish(Connection& connection) {
    std::string link = connection.received;
    if (auto end = link.find('\n'); end != std::string::npos) {
        link.resize(end);
    }
    // Accepts senders that end the line with "\r\n".
    if (!link.empty() && link.back() == '\r') {
        link.pop_back();
    }
    // A dropped link gets no receipt, so Forward returns false in the sending process.
    if (!DeepLinks::IsAcceptable(link)) {
        engine::Log::Warning("[DeepLinks] A malformed link was dropped");
        return;
    }
    // Queued before the receipt goes out, so a forwarder that saw the receipt can count on the delivery.
    DeepLinks::Post(link);
    ::send(connection.fd, Acknowledge, std::strlen(Acknowledge), MSG_NOSIGNAL);
}

// Reads what has arrived; true when the connection is done with (answered or given up).
bool ReadSome(Connection& connection) {
    char buffer[512];
    for (;;) {
        ssize_t got = ::recv(connection.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return false;
        }
        if (got > 0) {
            connection.received.append(buffer, static_cast<std::size_t>(got));
        }
        // Ends on a newline, on the end of the stream or an error, or once more bytes than a link
        // may have are held, which bounds the buffer.
        bool complete = got <= 0 || connection.received.find('\n') != std::string::npos ||
                        connection.received.size() > DeepLinks::MaxLinkLength;
        if (complete) {
            // A closed stream ends the link just as a newline does; after an error the partial
            // text is discarded.
            if (got >= 0) {
                Finish(connection);
            }
            return true;
        }
    }
}

// Body of the listener thread. It uses the two descriptors but doesn't close them; the accepted
// connections are its own to close.
void Run(int listenFd, int wakeFd) {
    using Clock = std::chrono::steady_clock;
    std::vector<Connection> connections;
    for (;;) {
        // Rebuilt each round with fixed places: 0 is the wake pipe, 1 the listening socket, and
        // connection i sits at i + 2. New connections are added only after the loop that uses
        // these indexes.
        std::vector<pollfd> fds = {{wakeFd, POLLIN, 0}, {listenFd, POLLIN, 0}};
        auto now = Clock::now();
        int timeoutMs = -1;
        for (const Connection& connection : connections) {
            fds.push_back({connection.fd, POLLIN, 0});
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(connection.deadline - now).count();
            // The cast drops part of a millisecond, so 0.6 ms left would become 0 and poll would
            // spin until the deadline; the extra 1 wakes it just after. It also keeps the wait
            // above the -1 that means no limit.
            int wait = static_cast<int>(std::max<long long>(0, left) + 1);
            timeoutMs = timeoutMs < 0 ? wait : std::min(timeoutMs, wait);
        }
        if (::poll(fds.data(), fds.size(), timeoutMs) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (fds[0].revents != 0) {
            break;
        }
        now = Clock::now();
        std::vector<Connection> open;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            Connection& connection = connections[i];
            bool done = false;
            if (fds[i + 2].revents != 0) {
                done = ReadSome(connection);
            } else if (now >= connection.deadline) {
                engine::Log::Warning("[DeepLinks] A link sender was too slow and was cut off");
                done = true;
            }
            if (done) {
                ::close(connection.fd);
            } else {
                open.push_back(std::move(connection));
            }
        }
        connections = std::move(open);
        // Takes one sender per round; if more are waiting, the next poll returns at once.
        if (fds[1].revents & POLLIN) {
            int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client < 0) {
                continue;
            }
            if (!SameUser(client)) {
                engine::Log::Warning("[DeepLinks] A link from another user was refused");
                ::close(client);
            } else if (connections.size() >= MaxConnections) {
                engine::Log::Warning("[DeepLinks] Too many link senders at once; one was turned away");
                ::close(client);
            } else {
                connections.push_back({client, {}, Clock::now() + std::chrono::milliseconds(IoTimeoutMs)});
            }
        }
    }
    for (Connection& connection : connections) {
        ::close(connection.fd);
    }
}

// Two subscriptions in a row queue one delivery, which then reaches both handlers.
void DeliverPendingLater() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (state.pending.empty() || state.pendingPosted || state.handlers.empty()) {
        return;
    }
    state.pendingPosted = true;
    engine::MainThread::Post([] {
        std::string link;
        {
            // The link is read when the task runs, not when it is queued, as TakePending may have
            // emptied it in between. The inner scope frees the lock before Deliver, which stores
            // the link again if the handlers have gone by then.
            State& s = Shared();
            std::lock_guard inner(s.mutex);
            s.pendingPosted = false;
            link = std::move(s.pending);
            s.pending.clear();
        }
        if (!link.empty()) {
            DeepLinks::Deliver(link);
        }
    });
}

} // namespace

bool DeepLinks::IsAcceptable(std::string_view link) {
    if (link.empty() || link.size() > MaxLinkLength) {
        return false;
    }
    // The bytes must be unsigned: as negative chars, UTF-8 bytes from 0x80 up would pass for
    // control characters. Refusing control characters also keeps out the newline that ends a
    // message.
    for (unsigned char c : link) {
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

int DeepLinks::Subscribe(Handler handler) {
    State& state = Shared();
    int token = 0;
    {
        std::lock_guard lock(state.mutex);
        // Tokens start at 1, and Reset doesn't restart the count, so an old token can't remove a
        // newer handler.
        token = ++state.nextToken;
        state.handlers.emplace(token, std::move(handler));
    }
    DeliverPendingLater();
    return token;
}

// An unknown token does nothing. Deliver works on copies, so a handler removed during a delivery
// may still get that link.
void DeepLinks::Unsubscribe(int token) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.handlers.erase(token);
}

bool DeepLinks::HasSubscribers() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return !state.handlers.empty();
}

void DeepLinks::Deliver(const std::string& link) {
    State& state = Shared();
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(state.mutex);
        if (state.handlers.empty()) {
            state.pending = link;
            return;
        }
        // Copied so that handlers can subscribe or unsubscribe while being called without
        // disturbing the map.
        for (auto& [token, handler] : state.handlers) {
            handlers.push_back(handler);
        }
    }
    for (auto& handler : handlers) {
        handler(link);
    }
}

void DeepLinks::Post(const std::string& link) {
    // Captured by value, because the task may run after the caller's string is gone.
    engine::MainThread::Post([link] { DeepLinks::Deliver(link); });
}

std::string DeepLinks::TakePending() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    std::string link = std::move(state.pending);
    state.pending.clear();
    return link;
}

std::string DeepLinks::DefaultSocketPath() {
    std::string path = Paths::Join(Paths::DataDir(), SocketFileName);
    // The same limit as in FillAddress.
    if (path.size() < sizeof(sockaddr_un::sun_path)) {
        return path;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) {
        return Paths::Join(runtime, std::string("menagerie-") + SocketFileName);
    }
    return path; // too long: listening fails with a warning and links still work at start-up
}

// Also true when already listening on this path; false for a different one.
bool DeepLinks::StartListening(const std::string& socketPath) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    if (state.listener.socket >= 0) {
        return state.listener.path == socketPath;
    }
    sockaddr_un address;
    if (!FillAddress(socketPath, address)) {
        engine::Log::Warning("[DeepLinks] The socket path is too long: " + socketPath);
        return false;
    }
    // A client already listening keeps the socket; a file nobody answers on is left over from a crash.
    if (int probe = Connect(socketPath); probe >= 0) {
        ::close(probe);
        return false;
    }
    std::string folder = Paths::ParentDir(socketPath);
    if (!folder.empty() && !File::CreateDirectories(folder)) {
        engine::Log::Warning("[DeepLinks] Cannot make the socket folder " + folder);
        return false;
    }
    ::unlink(socketPath.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // The mask belongs to the whole process, so it is put back right after bind has created the
    // socket file.
    mode_t previous = ::umask(0077); // only this user may connect
    int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::umask(previous);
    int pipeFds[2];
    // The pipe is made last, so on failure the socket is all there is to close.
    if (bound != 0 || ::listen(fd, 8) != 0 || ::pipe2(pipeFds, O_CLOEXEC) != 0) {
        engine::Log::Warning(std::string("[DeepLinks] Cannot listen on the socket: ") + std::strerror(errno));
        ::close(fd);
        return false;
    }
    state.listener.socket = fd;
    state.listener.wakeRead = pipeFds[0];
    state.listener.wakeWrite = pipeFds[1];
    state.listener.path = socketPath;
    state.listener.thread = std::thread(Run, fd, pipeFds[0]);
    return true;
}

// Must not run on the listener thread, which would then wait for itself. The details are moved out
// under the lock, so IsListening is false at once and the join doesn't hold up other callers.
void DeepLinks::StopListening() {
    State& state = Shared();
    std::thread thread;
    Listener listener;
    {
        std::lock_guard lock(state.mutex);
        if (state.listener.socket < 0) {
            return;
        }
        listener = std::move(state.listener);
        state.listener = Listener{};
    }
    char wake = 1;
    [[maybe_unused]] auto ignored = ::write(listener.wakeWrite, &wake, 1);
    if (listener.thread.joinable()) {
        listener.thread.join();
    }
    // Closed after the join, since the thread may be polling these descriptors until then.
    CloseFd(listener.socket);
    CloseFd(listener.wakeRead);
    CloseFd(listener.wakeWrite);
    ::unlink(listener.path.c_str());
}

bool DeepLinks::IsListening() {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.listener.socket >= 0;
}

// True only when the whole message went out and the receipt came back; a short send or a timeout
// counts as failure.
bool DeepLinks::Forward(const std::string& socketPath, const std::string& link) {
    if (!IsAcceptable(link)) {
        return false;
    }
    int fd = Connect(socketPath);
    if (fd < 0) {
        return false;
    }
    std::string message = link + "\n";
    bool sent =
        ::send(fd, message.data(), message.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(message.size());
    char reply[8] = {};
    ssize_t got = sent ? ::recv(fd, reply, sizeof reply - 1, 0) : -1;
    ::close(fd);
    return got > 0 && std::string_view(reply, static_cast<std::size_t>(got)) == Acknowledge;
}

// True means another process acknowledged the link. False means this one carries on, whether or
// not listening succeeded.
bool DeepLinks::ForwardOrListen(const std::string& link, const std::string& socketPath) {
    std::string path = socketPath.empty() ? DefaultSocketPath() : socketPath;
    if (!link.empty() && Forward(path, link)) {
        return true;
    }
    if (!link.empty()) {
        if (IsAcceptable(link)) {
            // Delivered directly rather than posted, so with no subscribers yet the link is
            // already there for TakePending on return.
            Deliver(link);
        } else {
            engine::Log::Warning("[DeepLinks] The start-up link is malformed and was dropped");
        }
    }
    StartListening(path);
    return false;
}

void DeepLinks::Reset() {
    // Stopped first, so the thread can't post more links after the clearing.
    StopListening();
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.handlers.clear();
    state.pending.clear();
    state.pendingPosted = false;
}

} // namespace engine::os
