#include "engine/os/DeepLinks.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace engine::os {
namespace {

constexpr const char* Acknowledge = "ok\n";
constexpr int IoTimeoutMs = 2000;

struct Listener {
    int socket = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::string path;
    std::thread thread;
};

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

bool SameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// One connection: the link up to the first newline or the end of the stream.
void Serve(int fd) {
    SetTimeouts(fd);
    if (!SameUser(fd)) {
        engine::Log::Warning("[DeepLinks] A link from another user was refused");
        return;
    }
    std::string link;
    char buffer[512];
    while (link.size() <= DeepLinks::MaxLinkLength) {
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        link.append(buffer, static_cast<std::size_t>(got));
        if (link.find('\n') != std::string::npos) {
            break;
        }
    }
    if (auto end = link.find('\n'); end != std::string::npos) {
        link.resize(end);
    }
    if (!link.empty() && link.back() == '\r') {
        link.pop_back();
    }
    if (!DeepLinks::IsAcceptable(link)) {
        engine::Log::Warning("[DeepLinks] A malformed link was dropped");
        return;
    }
    // Queued before the receipt goes out, so a forwarder that saw the receipt can count on the delivery.
    DeepLinks::Post(link);
    ::send(fd, Acknowledge, std::strlen(Acknowledge), MSG_NOSIGNAL);
}

void Run(int listenFd, int wakeFd) {
    for (;;) {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[1].revents != 0) {
            return;
        }
        if (fds[0].revents & POLLIN) {
            int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                Serve(client);
                ::close(client);
            }
        }
    }
}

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
        token = ++state.nextToken;
        state.handlers.emplace(token, std::move(handler));
    }
    DeliverPendingLater();
    return token;
}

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
        for (auto& [token, handler] : state.handlers) {
            handlers.push_back(handler);
        }
    }
    for (auto& handler : handlers) {
        handler(link);
    }
}

void DeepLinks::Post(const std::string& link) {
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
    if (path.size() < sizeof(sockaddr_un::sun_path)) {
        return path;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) {
        return Paths::Join(runtime, std::string("menagerie-") + SocketFileName);
    }
    return path; // too long: listening fails with a warning and links still work at start-up
}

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
    mode_t previous = ::umask(0077); // only this user may connect
    int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::umask(previous);
    int pipeFds[2];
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

bool DeepLinks::ForwardOrListen(const std::string& link, const std::string& socketPath) {
    std::string path = socketPath.empty() ? DefaultSocketPath() : socketPath;
    if (!link.empty() && Forward(path, link)) {
        return true;
    }
    if (!link.empty()) {
        if (IsAcceptable(link)) {
            Deliver(link);
        } else {
            engine::Log::Warning("[DeepLinks] The start-up link is malformed and was dropped");
        }
    }
    StartListening(path);
    return false;
}

void DeepLinks::Reset() {
    StopListening();
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.handlers.clear();
    state.pending.clear();
    state.pendingPosted = false;
}

} // namespace engine::os
