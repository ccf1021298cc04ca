/*
 * Follows the visitor's calls through a JSON tree, keeping the path from the root as a stack of
 * pointers. BeginField and BeginElement push the node that the next Value call reads, and the
 * matching end call pops it. The pointers lead into the caller's tree, which must outlive the
 * reader.
 */
#include "engine/data/WireReader.h"

#include "engine/core/Ref.h"
#include "engine/data/JsonConvert.h"

namespace engine::data {

bool WireReader::BeginField(std::string_view name) {
    const nlohmann::json& top = Top();
    if (!top.is_object()) {
        return false;
    }
    auto it = top.find(name);
    if (it == top.end()) {
        // Nothing was pushed, so EndField must not follow a false result.
        return false;
    }
    _stack.push_back(&*it);
    return true;
}

size_t WireReader::BeginList(size_t) {
    return Top().is_array() ? Top().size() : 0;
}

void WireReader::BeginElement(size_t index) {
    _stack.push_back(&Top()[index]);
}

void WireReader::Value(bool& value) {
    // A failed conversion leaves the field's earlier value in place, so the result needs no check.
    ConvertJson(Top(), value);
}
void WireReader::Value(int32_t& value) {
    ConvertJson(Top(), value);
}
void WireReader::Value(int64_t& value) {
    ConvertJson(Top(), value);
}
void WireReader::Value(uint64_t& value) {
    ConvertJson(Top(), value);
}
void WireReader::Value(float& value) {
    ConvertJson(Top(), value);
}
void WireReader::Value(double& value) {
    ConvertJson(Top(), value);
}
void WireReader::Value(std::string& value) {
    ConvertJson(Top(), value);
}

std::string WireReader::TypeName(const std::string&) {
    const nlohmann::json& top = Top();
    if (top.is_object()) {
        auto it = top.find("$type");
        if (it != top.end() && it->is_string()) {
            return it->get<std::string>();
        }
    }
    return {};
}

void WireReader::Reference(engine::RefBase& ref) {
    ref.Reset();
}

} // namespace engine::data
