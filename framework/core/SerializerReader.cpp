#include "framework/core/SerializerReader.h"

#include <stdexcept>

#include "engine/os/File.h"

namespace framework::core {

std::shared_ptr<engine::Reflectable> SerializerReader::Read(const std::string& path) {
    throw std::logic_error("not implemented");
}

bool SerializerReader::ReadObject(const ReadRequest& request, const std::string& path) {
    if (!engine::os::File::IsFile(path)) {
        return false;
    }
    auto bytes = engine::os::File::ReadBytes(path);
    if (!bytes) {
        return false;
    }
    return request(std::span<const uint8_t>(bytes.value), dataFormat);
}

} // namespace framework::core
