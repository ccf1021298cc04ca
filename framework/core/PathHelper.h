#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace framework::core {

// Raw byte files under the app's writable data folder. A path is used as given when
// `isAbsolutePath` is true, otherwise it is taken relative to the writable folder.
class PathHelper {
public:
    static std::string GetWritableFolder();
    static std::string GetWritablePath(const std::string& relativeFilePath);

    // Creates the file's folder when missing and writes the bytes (replacing any file, through a
    // temporary file). The full path; empty for an empty path or when the write failed.
    static std::string SaveFile(std::span<const uint8_t> bytes, const std::string& filePath,
                                bool isAbsolutePath);
    // Creates the file's folder when it is missing, then tells whether the file exists.
    static bool IsFileExist(const std::string& filePath, bool isAbsolutePath);
    // The file's bytes; none for an empty path, a missing file or a failed read.
    static std::optional<std::vector<uint8_t>> LoadFile(const std::string& filePath, bool isAbsolutePath);
    // True when there was a file and it was deleted.
    static bool DeleteFile(const std::string& filePath, bool isAbsolutePath);
    // The full paths of the files directly in the folder; empty for an empty path or a missing folder.
    static std::vector<std::string> GetFiles(const std::string& directoryPath, bool isAbsolutePath);

private:
    static std::string Resolve(const std::string& path, bool isAbsolutePath);
    static void EnsureParentFolder(const std::string& fullPath);
};

} // namespace framework::core
