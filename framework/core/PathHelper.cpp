/*
 * Reads, writes, lists and deletes raw files by path. Each file operation refuses an empty path,
 * builds the full path through Resolve and then acts on it. File system errors that are noticed
 * are logged and returned as an empty result or false, and no state is kept between calls.
 */
#include "framework/core/PathHelper.h"

#include "engine/core/Log.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace framework::core {

using engine::os::File;
using engine::os::Paths;

std::string PathHelper::GetWritableFolder() {
    return Paths::DataDir();
}

std::string PathHelper::GetWritablePath(const std::string& relativeFilePath) {
    return GetWritableFolder() + "/" + relativeFilePath;
}

std::string PathHelper::Resolve(const std::string& path, bool isAbsolutePath) {
    return isAbsolutePath ? path : GetWritablePath(path);
}

void PathHelper::EnsureParentFolder(const std::string& fullPath) {
    // An empty parent means the path has no folder part, so there is nothing to create. A failure
    // is only logged; the file operation that follows gives its own result.
    std::string folder = Paths::ParentDir(fullPath);
    if (!folder.empty() && !File::IsDirectory(folder) && !File::CreateDirectories(folder)) {
        engine::Log::Error("Cannot create the folder " + folder);
    }
}

std::string PathHelper::SaveFile(std::span<const uint8_t> bytes, const std::string& filePath,
                                 bool isAbsolutePath) {
    // A relative empty path would resolve to the writable folder itself.
    if (filePath.empty()) {
        return {};
    }
    std::string full = Resolve(filePath, isAbsolutePath);
    EnsureParentFolder(full);
    std::string error;
    if (!File::WriteAtomic(full, bytes, &error)) {
        engine::Log::Error("Cannot write " + full + ": " + error);
        return {};
    }
    return full;
}

bool PathHelper::IsFileExist(const std::string& filePath, bool isAbsolutePath) {
    if (filePath.empty()) {
        return false;
    }
    std::string full = Resolve(filePath, isAbsolutePath);
    EnsureParentFolder(full);
    return File::IsFile(full);
}

std::optional<std::vector<uint8_t>> PathHelper::LoadFile(const std::string& filePath, bool isAbsolutePath) {
    if (filePath.empty()) {
        return std::nullopt;
    }
    std::string full = Resolve(filePath, isAbsolutePath);
    // A missing file is an ordinary answer and is not logged, unlike a file that exists but cannot
    // be read.
    if (!File::IsFile(full)) {
        return std::nullopt;
    }
    auto bytes = File::ReadBytes(full);
    if (!bytes) {
        engine::Log::Error("Cannot read " + full + ": " + bytes.error);
        return std::nullopt;
    }
    // The move avoids copying the bytes, since a member of a local is not moved on return by
    // itself.
    return std::move(bytes.value);
}

bool PathHelper::DeleteFile(const std::string& filePath, bool isAbsolutePath) {
    if (filePath.empty()) {
        return false;
    }
    std::string full = Resolve(filePath, isAbsolutePath);
    if (!File::IsFile(full)) {
        return false;
    }
    if (!File::Delete(full)) {
        engine::Log::Error("Cannot delete " + full);
        return false;
    }
    return true;
}

std::vector<std::string> PathHelper::GetFiles(const std::string& directoryPath, bool isAbsolutePath) {
    if (directoryPath.empty()) {
        return {};
    }
    std::string full = Resolve(directoryPath, isAbsolutePath);
    if (!File::IsDirectory(full)) {
        return {};
    }
    return File::ListFiles(full);
}

} // namespace framework::core
