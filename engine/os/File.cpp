/*
 * Reads, writes, lists and deletes files through POSIX calls and std::filesystem, reporting
 * trouble through return values. Both read methods share one loop that copes with a file changing
 * size, and both atomic writes share one routine that fills a temporary file and renames it over
 * the target. The temporary name ties the rest together: listings of files hide it, and the
 * clean-up recognises it and removes those left by other processes.
 */
#include "engine/os/File.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/os/FileKeyStore.h"
#include "engine/os/Paths.h"

namespace engine::os {
namespace fs = std::filesystem;
namespace {

// The key-file store spells the same marker in its own code, so a change here must be made there
// too or the clean-up no longer finds its files.
constexpr std::string_view TempMarker = ".tmp-";

std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

template <class Buffer> FileResult<Buffer> ReadAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return FileResult<Buffer>::Failure(ErrnoText("cannot open", path));
    }
    struct stat info {};
    // The check is made on the open descriptor, so it concerns the very file that is read. It is
    // needed because opening a folder read-only succeeds.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileResult<Buffer>::Failure("not a regular file: " + path);
    }
    Buffer buffer;
    buffer.resize(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    while (true) {
        // Room is added even when the size was right, because only a read that returns 0 proves
        // the end. A 10-byte file fills 10, grows the buffer to 4106, reads 0 and is cut back to
        // 10.
        if (filled == buffer.size()) {
            buffer.resize(buffer.size() + 4096); // the file may have grown since fstat
        }
        ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The text is built before close, which could change errno.
            std::string error = ErrnoText("cannot read", path);
            ::close(fd);
            return FileResult<Buffer>::Failure(std::move(error));
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    buffer.resize(filled);
    return FileResult<Buffer>::Success(std::move(buffer));
}

// Returns false so that callers can set the text and leave in one statement; a null error pointer
// means the caller does not want the text.
bool Fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return false;
}

// The temporary file sits in the target's folder because rename replaces a file atomically only
// within one file system. Process id and counter keep names apart between processes and threads:
// "save.json" in process 812 with count 3 becomes ".save.json.tmp-812-3". With the name cut to 200
// bytes, the longest result is 1 + 200 + 5 + 10 + 1 + 20 = 237 bytes, below the usual limit of
// 255.
bool WriteBytes(const std::string& path, const char* data, size_t size, std::string* error) {
    static std::atomic<uint64_t> counter{0};
    std::string folder = Paths::ParentDir(path);
    std::string name = Paths::FileName(path);
    if (name.empty()) {
        return Fail(error, "no file name in " + path);
    }
    // The temporary name must fit the file-name limit even when the target's name is near it.
    std::string temp =
        Paths::Join(folder, "." + name.substr(0, 200) + std::string(TempMarker) + std::to_string(::getpid()) +
                                "-" + std::to_string(counter.fetch_add(1)));
    // O_EXCL refuses a name that already exists instead of writing into it. The target ends up
    // with this new file's mode, 0666 less the umask, not the mode of the file it replaces.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return Fail(error, ErrnoText("cannot create", temp));
    }
    auto abandon = [&](const std::string& text) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, text);
    };
    size_t written = 0;
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (written < size) {
        ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return abandon(ErrnoText("cannot write", temp));
        }
        written += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename; otherwise a crash could leave the target's name
    // on an incomplete file.
    if (::fsync(fd) != 0) {
        return abandon(ErrnoText("cannot flush", temp));
    }
    // The descriptor is not usable after close, even a failed one, so this path removes the file
    // itself instead of calling abandon, which would close it twice.
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return Fail(error, ErrnoText("cannot close", temp));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string text = ErrnoText("cannot replace", path);
        ::unlink(temp.c_str());
        return Fail(error, text);
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// A missing folder sets the error at once and gives an empty list; an error on the way ends the
// walk with what was found so far. Links are judged by what they point to.
std::vector<std::string> List(const std::string& folder, bool directories) {
    std::vector<std::string> result;
    std::error_code error;
    fs::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        bool isDirectory = it->is_directory(typeError);
        if (typeError || isDirectory != directories) {
            continue;
        }
        // Leaves out what is neither folder nor regular file, such as sockets and pipes.
        if (!directories && !it->is_regular_file(typeError)) {
            continue;
        }
        std::string name = it->path().filename().string();
        if (!directories && File::IsTemporaryName(name)) {
            continue;
        }
        result.push_back(Paths::Join(folder, name));
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

FileResult<std::string> File::ReadText(const std::string& path) {
    return ReadAll<std::string>(path);
}

FileResult<std::vector<uint8_t>> File::ReadBytes(const std::string& path) {
    return ReadAll<std::vector<uint8_t>>(path);
}

bool File::WriteAtomic(const std::string& path, std::string_view data, std::string* error) {
    return WriteBytes(path, data.data(), data.size(), error);
}

bool File::WriteAtomic(const std::string& path, std::span<const uint8_t> data, std::string* error) {
    return WriteBytes(path, reinterpret_cast<const char*>(data.data()), data.size(), error);
}

bool File::Exists(const std::string& path) {
    // Passing an error code selects the overload that does not throw; a path that cannot be
    // examined then reads as absent.
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

bool File::IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool File::IsDirectory(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool File::Delete(const std::string& path) {
    // The check follows links but unlink does not, so for a link to a file the link goes and its
    // target stays.
    if (!IsFile(path)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

bool File::DeleteDirectory(const std::string& path) {
    if (!IsDirectory(path)) {
        return false;
    }
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool File::Rename(const std::string& from, const std::string& to) {
    // The system refuses to rename across file systems, which comes back as false.
    return !from.empty() && !to.empty() && ::rename(from.c_str(), to.c_str()) == 0;
}

bool File::CreateDirectories(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(path, error);
    // The final state decides, not the error code: a folder that was already there gives true, a
    // file in its place gives false.
    return IsDirectory(path);
}

std::vector<std::string> File::ListFiles(const std::string& folder) {
    return List(folder, false);
}

std::vector<std::string> File::ListDirectories(const std::string& folder) {
    return List(folder, true);
}

std::vector<std::string> File::ListFilesRecursive(const std::string& folder) {
    std::vector<std::string> result;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || IsTemporaryName(it->path().filename().string())) {
            continue;
        }
        // The path is made relative and joined again, so results start with the folder as the
        // caller wrote it. Linked folders are not entered.
        result.push_back(Paths::Join(folder, it->path().lexically_relative(folder).generic_string()));
    }
    std::sort(result.begin(), result.end());
    return result;
}

int File::RemoveLeftoverTemporaries(const std::string& folder) {
    auto digits = [](std::string_view text) {
        // 20 digits is the length of the largest 64-bit counter value.
        return !text.empty() && text.size() <= 20 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // ".NAME.tmp-PID-COUNT" of WriteAtomic anywhere, or "NAME.key.tmp-PID-COUNT" of the key-file store in its
    // folder (a copy of a sealing key); from another process than this one.
    auto leftover = [&](std::string_view name, bool inKeyFolder) {
        // The last marker is taken, because the target's own name may contain the same text.
        std::size_t marker = name.rfind(TempMarker);
        if (marker == std::string_view::npos || marker < 1) {
            return false;
        }
        std::string_view head = name.substr(0, marker);
        std::string_view keyExtension = FileKeyStore::FileExtension;
        bool atomicWrite = name[0] == '.';
        bool keyWrite = inKeyFolder && head.size() > keyExtension.size() && head.ends_with(keyExtension);
        if (!atomicWrite && !keyWrite) {
            return false;
        }
        std::string_view tail = name.substr(marker + TempMarker.size());
        std::size_t dash = tail.find('-');
        if (dash == std::string_view::npos || !digits(tail.substr(0, dash)) ||
            !digits(tail.substr(dash + 1))) {
            return false;
        }
        // For ".save.json.tmp-812-3" the tail is "812-3": process 900 deletes the file, while
        // process 812 keeps it, since one of its own threads may still be writing it.
        return tail.substr(0, dash) != std::to_string(::getpid());
    };
    int removed = 0;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::none, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        const fs::path& path = it->path();
        // The link test is needed because is_regular_file looks through a link to its target.
        if (it->is_symlink(typeError) || !it->is_regular_file(typeError) ||
            !leftover(path.filename().string(), path.parent_path().filename() == FileKeyStore::FolderName)) {
            continue;
        }
        if (::unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

bool File::IsTemporaryName(std::string_view fileName) {
    // Looser than the clean-up's test, as the numbers are not checked: ".a.tmp-x" counts here but
    // would not be deleted there. The leading dot is required.
    return fileName.size() > 1 && fileName[0] == '.' && fileName.find(TempMarker) != std::string_view::npos;
}

} // namespace engine::os
