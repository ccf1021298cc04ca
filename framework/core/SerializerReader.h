#pragma once

#include "framework/core/DataFormat.h"
#include "framework/core/IReader.h"

namespace framework::core {

// Reads what SerializerWriter wrote in the same format. Only registered types are constructed:
// a type name in the file that the registry does not know, or that is not the expected kind,
// reads as nothing.
class SerializerReader : public IReader {
public:
    SerializerReader() = default;
    explicit SerializerReader(DataFormat format) : dataFormat(format) {}

    using IReader::Read;
    // Untyped reads are not offered: throws std::logic_error.
    std::shared_ptr<engine::Reflectable> Read(const std::string& path) override;

    DataFormat dataFormat = DataFormat::Binary;

protected:
    ReadStatus ReadObject(const ReadRequest& request, const std::string& path) override;
};

} // namespace framework::core
