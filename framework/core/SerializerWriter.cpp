/*
 * Creates the target's folder when needed, encodes the object, then writes the bytes; a failed
 * step returns false.
 */
#include "framework/core/SerializerWriter.h"

#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace framework::core {

bool SerializerWriter::WriteObject(const WriteRequest& request, const std::string& path) {
    using engine::os::File;
    if (!File::Exists(path)) {
        std::string folder = engine::os::Paths::ParentDir(path);
        if (!folder.empty() && !File::IsDirectory(folder) && !File::CreateDirectories(folder)) {
            return false;
        }
    }
    // Encoding finishes before the target is touched, so a failed encode leaves an existing file
    // as it was.
    std::optional<std::vector<uint8_t>> bytes = request.encode(dataFormat);
    if (!bytes) {
        return false;
    }
    return File::WriteAtomic(path, std::span<const uint8_t>(*bytes));
}

} // namespace framework::core
