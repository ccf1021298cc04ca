#pragma once

#include "engine/core/JsonVisitor.h"

namespace engine::data {

// Writes a reflected wire model as plain JSON for a server: like JsonWriter, without "$type".
class WireWriter : public engine::JsonWriter {
public:
    WireWriter() = default;
    std::string TypeName(const std::string& name) override {
        BeginObject();
        return name;
    }
};

} // namespace engine::data
