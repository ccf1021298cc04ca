#pragma once

#include "framework/core/DataFormat.h"
#include "framework/core/IWriter.h"

namespace framework::core {

// Writes objects through the object serializer, with the concrete type of every stored object.
// The file is written to a temporary file and renamed over the target, so a failed or
// interrupted write leaves the previous file whole.
class SerializerWriter : public IWriter {
public:
    SerializerWriter() = default;
    explicit SerializerWriter(DataFormat format) : dataFormat(format) {}

    DataFormat dataFormat = DataFormat::Json;

protected:
    bool WriteObject(const WriteRequest& request, const std::string& path) override;
};

} // namespace framework::core
