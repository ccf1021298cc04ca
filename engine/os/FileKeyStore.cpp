/*
 * Stores keys as Base64 text in files named after their alias, inside a folder private to the
 * user. Store prepares the folder, writes a temporary file and renames it into place, so an
 * existing key survives a failed write. Load tells a key that was never stored from one that
 * cannot be read, and refuses files of other users. One mutex keeps loading, storing and removing
 * in this object from overlapping.
 */
#include "engine/os/FileKeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "engine/core/Log.h"
#include "engine/os/Crypto.h"
#include "engine/os/Paths.h"

namespace engine::os {
namespace {

// Owner read and write (0600) for files, owner access alone (0700) for folders.
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;
constexpr mode_t kFolderMode = S_IRWXU;

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes counts as failure, so the loop cannot spin without progress.
        if (n <= 0) {
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

FileKeyStore::FileKeyStore(std::string folder) : _folder(std::move(folder)) {}

std::string FileKeyStore::Folder() const {
    // The default is worked out at each call, so it follows the data folder in force at that
    // moment.
    return _folder.empty() ? Paths::Join(Paths::DataDir(), FolderName) : _folder;
}

std::string FileKeyStore::PathOf(const std::string& alias) const {
    return Paths::Join(Folder(), Paths::EncodeFileName(alias) + FileExtension);
}

bool FileKeyStore::EnsureFolder() const {
    std::string folder = Folder();
    std::string parent = Paths::ParentDir(folder);
    // The result is not checked: if the parent is still missing, creating the key folder below
    // fails and reports it.
    if (!parent.empty()) {
        ::mkdir(parent.c_str(), kFolderMode); // the data folder; an existing one is left as it is
    }
    if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) {
        engine::Log::Error("[KeyStore] Cannot create the key folder " + folder);
        return false;
    }
    struct stat info {};
    // lstat does not follow links, so a link in the folder's place is refused even when it leads
    // to a proper folder.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        engine::Log::Error("[KeyStore] The key folder is not a folder of this user: " + folder);
        return false;
    }
    if ((info.st_mode & 0777) != kFolderMode) {
        ::chmod(folder.c_str(), kFolderMode);
    }
    return true;
}

// There are three outcomes: a key; nothing with `failed` false, when no file exists; and nothing
// with `failed` true, when a file is there but unusable. A caller should create a new key only in
// the second case.
std::optional<std::vector<uint8_t>> FileKeyStore::Load(const std::string& alias, bool* failed) {
    std::lock_guard lock(_mutex);
    if (failed) {
        *failed = false;
    }
    auto fail = [&]() -> std::optional<std::vector<uint8_t>> {
        if (failed) {
            *failed = true;
        }
        return std::nullopt;
    };
    std::string path = PathOf(alias);
    // With O_NOFOLLOW a link in the file's place makes open fail with an error other than ENOENT,
    // so it is reported as a failure and not as a missing key.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        engine::Log::Error("[KeyStore] Cannot read the key file " + path);
        return fail();
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        engine::Log::Error("[KeyStore] The key file is not a file of this user: " + path);
        return fail();
    }
    // Tests the group and other bits: mode 0644 leaves 0044 and is tightened, 0600 leaves 0 and
    // passes.
    if ((info.st_mode & 0077) != 0) {
        engine::Log::Warning("[KeyStore] Others could read the key file; it is made private: " + path);
        ::fchmod(fd, kFileMode);
    }
    std::string text;
    char chunk[256];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof(chunk));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            Crypto::Wipe(chunk, sizeof(chunk));
            Crypto::Wipe(text);
            return fail();
        }
        // Bounds the memory used: the size is tested before a chunk is added, so the text holds at
        // most 4096 + 256 = 4352 bytes.
        if (n == 0 || text.size() > 4096) {
            break;
        }
        text.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    Crypto::Wipe(chunk, sizeof(chunk));
    // Store ends the text with a line break, which must go before decoding.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    auto key = Crypto::FromBase64(text);
    Crypto::Wipe(text);
    if (!key || key->empty()) {
        // A damaged file: report it as unreadable, so the caller does not quietly replace the key.
        engine::Log::Error("[KeyStore] The key file cannot be read: " + path);
        return fail();
    }
    return key;
}

bool FileKeyStore::Store(const std::string& alias, const std::vector<uint8_t>& key) {
    std::lock_guard lock(_mutex);
    if (!EnsureFolder()) {
        return false;
    }
    static std::atomic<uint64_t> counter{0};
    std::string path = PathOf(alias);
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // The mode is given at creation, so the file is not open to others even before the key is
    // written.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kFileMode);
    if (fd < 0) {
        engine::Log::Error("[KeyStore] Cannot write the key file " + path);
        return false;
    }
    ::fchmod(fd, kFileMode); // whatever the process's umask
    std::string text = Crypto::ToBase64(key) + "\n";
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    Crypto::Wipe(text);
    // close stands first so that it runs even when writing failed; the other way round, the
    // descriptor would leak.
    ok = ::close(fd) == 0 && ok;
    // The temporary file holds a copy of the key, so it is removed whenever it does not become the
    // real file.
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        engine::Log::Error("[KeyStore] Cannot write the key file " + path);
        return false;
    }
    return true;
}

bool FileKeyStore::Remove(const std::string& alias) {
    std::lock_guard lock(_mutex);
    std::string path = PathOf(alias);
    // A file that was not there counts as removed, so the call can be repeated.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace engine::os
