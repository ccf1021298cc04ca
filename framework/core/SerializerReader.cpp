#include "framework/core/SerializerReader.h"

#include <filesystem>
#include <stdexcept>

#include "engine/os/File.h"

namespace framework::core {

std::shared_ptr<engine::Reflectable> SerializerReader::Read(const std::string& path) {
    throw std::logic_error("not implemented");
}

ReadStatus SerializerReader::ReadObject(const ReadRequest& request, const std::string& path) {
    auto bytes = engine::os::File::ReadBytes(path);
    if (!bytes) {
        // Only a path that names nothing is missing; anything else that cannot be read (no
        // permission, an I/O error, a folder) is a failure that says nothing about the content.
        std::error_code error;
        auto status = std::filesystem::symlink_status(path, error);
        bool missing = status.type() == std::filesystem::file_type::not_found;
        return missing ? ReadStatus::Missing : ReadStatus::Failed;
    }
    return request(std::span<const uint8_t>(bytes.value), dataFormat) ? ReadStatus::Read
                                                                      : ReadStatus::Damaged;
}

} // namespace framework::core
