/*
 * Takes an exclusive flock on a file in the data folder and keeps the descriptor open as proof of
 * holding it. Acquire either stores that descriptor in _fd or leaves the object unlocked with a
 * reason; Release and the destructor give it up.
 */
#include "engine/os/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace engine::os {

DataFolderLock::~DataFolderLock() {
    Release();
}

bool DataFolderLock::Acquire(const std::string& folder, std::string* error) {
    auto fail = [&](std::string text) {
        if (error) {
            *error = std::move(text);
        }
        return false;
    };
    // One object holds one lock at a time; call Release before locking another folder.
    if (_fd >= 0) {
        return true;
    }
    if (!File::CreateDirectories(folder)) {
        return fail("cannot create the data folder " + folder);
    }
    std::string path = Paths::Join(folder, FileName);
    // Without O_TRUNC, as the file may hold the running client's process id. O_CLOEXEC keeps child
    // programs from inheriting the descriptor and with it the lock.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return fail("cannot open " + path + ": " + std::strerror(errno));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since pread and close may change errno.
        int cause = errno;
        char holder[32] = {};
        ssize_t got = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        if (cause != EWOULDBLOCK) {
            return fail("cannot lock " + path + ": " + std::strerror(cause));
        }
        std::string pid = got > 0 ? std::string(holder, static_cast<std::size_t>(got)) : std::string();
        // With only blanks, npos + 1 wraps to 0 and the whole text is erased.
        pid.erase(pid.find_last_not_of("\n ") + 1);
        return fail("another client" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                    " is already running on the data folder " + folder);
    }
    std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first: "99" written over "12345" would leave old digits behind. A failed write is
    // tolerated, as the lock itself does not depend on it.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] auto written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    _fd = fd;
    return true;
}

void DataFolderLock::Release() {
    if (_fd >= 0) {
        ::flock(_fd, LOCK_UN);
        ::close(_fd);
        _fd = -1;
    }
}

} // namespace engine::os
