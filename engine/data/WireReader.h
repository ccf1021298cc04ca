#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Reflect.h"

namespace engine::data {

// Reads a server's JSON into a reflected wire model: each field's reflected name is its JSON
// member name. Missing members keep the field's value, null clears optional and pointer members,
// and values convert leniently (see ConvertJson): a number where a text is expected, a numeric
// text where a number is. Nested models need no "$type": a pointer member gets its declared type.
// Engine object and asset references are not part of wire data and read as none.
class WireReader : public engine::Visitor {
public:
    explicit WireReader(const nlohmann::json& root) { _stack.push_back(&root); }

    bool IsReading() const override { return true; }
    bool BeginField(std::string_view name) override;
    void EndField() override { _stack.pop_back(); }
    void BeginObject() override {}
    void EndObject() override {}
    size_t BeginList(size_t count) override;
    void EndList() override {}
    void BeginElement(size_t index) override;
    void EndElement() override { _stack.pop_back(); }
    bool Present(bool present) override { return !Top().is_null(); }
    void Value(bool& value) override;
    void Value(int32_t& value) override;
    void Value(int64_t& value) override;
    void Value(uint64_t& value) override;
    void Value(float& value) override;
    void Value(double& value) override;
    void Value(std::string& value) override;
    std::string TypeName(const std::string& name) override;
    void Reference(engine::RefBase& ref) override;

private:
    const nlohmann::json& Top() const { return *_stack.back(); }
    std::vector<const nlohmann::json*> _stack;
};

} // namespace engine::data
