#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::os {

// The outcome of a read: the value when ok, otherwise an error text for the log.
template <class T> struct FileResult {
    bool ok = false;
    T value{};
    std::string error;

    explicit operator bool() const { return ok; }
    static FileResult Success(T value) { return FileResult{true, std::move(value), {}}; }
    static FileResult Failure(std::string error) { return FileResult{false, T{}, std::move(error)}; }
};

// Whole-file access. Nothing here throws; failures come back as false or a failed result.
class File {
public:
    static FileResult<std::string> ReadText(const std::string& path);
    static FileResult<std::vector<uint8_t>> ReadBytes(const std::string& path);

    // Writes a temporary file in the target's folder, flushes it to disk and renames it over the
    // target, so a reader or a crash sees either the old file or the whole new one. The folder must
    // exist. On failure the old file is untouched and the temporary file is removed.
    static bool WriteAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);
    static bool WriteAtomic(const std::string& path, std::span<const uint8_t> data,
                            std::string* error = nullptr);

    static bool Exists(const std::string& path); // a file or a folder
    static bool IsFile(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // Deletes a file (not a folder); false when there was none or it could not be deleted.
    static bool Delete(const std::string& path);
    // Deletes a folder with everything in it; false when there was none or it could not be deleted.
    static bool DeleteDirectory(const std::string& path);
    // Replaces an existing target file.
    static bool Rename(const std::string& from, const std::string& to);
    // Creates the folder and its missing parents; true when the folder exists afterwards.
    static bool CreateDirectories(const std::string& path);

    // Full paths of the files (or folders) directly in a folder, sorted by name; empty when the
    // folder is missing. Temporary files of unfinished atomic writes are left out.
    static std::vector<std::string> ListFiles(const std::string& folder);
    static std::vector<std::string> ListDirectories(const std::string& folder);
    // Full paths of every file below a folder, sorted by path.
    static std::vector<std::string> ListFilesRecursive(const std::string& folder);

    // True for the names WriteAtomic gives its temporary files.
    static bool IsTemporaryName(std::string_view fileName);
    // Deletes the temporary files that interrupted atomic writes of other processes left anywhere below the
    // folder (they may hold old copies of sealed secrets), and those of the key-file store in a folder of its
    // name (copies of keys); the number deleted. Only names of exactly those two patterns are touched, and
    // links are not followed. Call it only while no other process writes there (the client holds its
    // data-folder lock).
    static int RemoveLeftoverTemporaries(const std::string& folder);
};

} // namespace engine::os
