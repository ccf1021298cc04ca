#pragma once

#include "framework/core/IWriter.h"

namespace framework::core {

// Writes a CSVData as text, one row per line: the key and then every cell, each followed by ",".
// Anything that is not a CSVData is not written.
class CSVWriter : public IWriter {
protected:
    bool WriteObject(const WriteRequest& request, const std::string& path) override;
};

} // namespace framework::core
