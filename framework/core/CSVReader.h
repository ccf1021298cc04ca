#pragma once

#include "framework/core/IReader.h"

namespace framework::core {

// Reads a CSV file into a CSVData: each line split at every "," (empty cells kept), the first
// cell the row key. Nothing for a missing file or a repeated key (an empty line is the key "").
class CSVReader : public IReader {
public:
    using IReader::Read;
    std::shared_ptr<engine::Reflectable> Read(const std::string& path) override;

protected:
    // Typed reads are not offered: throws std::logic_error.
    ReadStatus ReadObject(const ReadRequest& request, const std::string& path) override;
};

} // namespace framework::core
