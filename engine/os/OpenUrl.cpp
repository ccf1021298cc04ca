/*
 * Checks an address, then passes it to the installed handler or, with none, to the desktop's
 * opener in a child process. An address that fails the check reaches neither. Addresses go through
 * Redact before they are logged. The handler is shared state behind one mutex.
 */
#include "engine/os/OpenUrl.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine::os {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

OpenUrl::Handler& CurrentHandler() {
    static OpenUrl::Handler handler;
    return handler;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The desktop's opener, started without a shell so the address is one argument whatever it holds.
bool LaunchBrowser(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Searches PATH and returns an error number instead of setting errno. Zero means that the
    // opener was started, not that a page appeared.
    int status = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) {
        return false;
    }
    // Reap the opener when it ends, so it leaves no zombie behind.
    std::thread([pid] {
        // waitpid blocks until the opener ends, hence a thread of its own.
        int ignored = 0;
        waitpid(pid, &ignored, 0);
    }).detach();
    return true;
}

} // namespace

bool OpenUrl::IsWebAddress(std::string_view url) {
    if (!(StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://"))) {
        return false;
    }
    // Spaces and control characters are refused anywhere in the address; bytes from 0x80 up pass,
    // so unescaped UTF-8 is accepted.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F || c == ' ') {
            return false;
        }
    }
    return true;
}

std::string OpenUrl::Redact(std::string_view url) {
    std::size_t cut = url.find_first_of("?#");
    if (cut == std::string_view::npos) {
        return std::string(url);
    }
    return std::string(url.substr(0, cut)) + "?…";
}

void OpenUrl::SetHandler(Handler handler) {
    std::lock_guard lock(Mutex());
    CurrentHandler() = std::move(handler);
}

bool OpenUrl::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("[OpenUrl] Not a web address, not opened: " + Redact(url));
        return false;
    }
    Handler handler;
    {
        std::lock_guard lock(Mutex());
        // The copy is called after the lock is released, so a handler may itself call SetHandler
        // without deadlock.
        handler = CurrentHandler();
    }
    engine::Log::Info("[OpenUrl] Opening " + Redact(url));
    bool opened = handler ? handler(url) : LaunchBrowser(url);
    if (!opened) {
        engine::Log::Warning("[OpenUrl] The browser could not be started");
    }
    return opened;
}

} // namespace engine::os
