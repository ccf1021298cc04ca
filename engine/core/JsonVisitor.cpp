#include "engine/core/JsonVisitor.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

using nlohmann::json;

JsonWriter::JsonWriter(JsonReferenceHooks* hooks) : _hooks(hooks) { _stack.push_back(&_root); }

bool JsonWriter::BeginField(std::string_view name) {
    json* top = Top();
    if (!top->is_object()) {
        *top = json::object();
    }
    _stack.push_back(&(*top)[std::string(name)]);
    return true;
}

void JsonWriter::EndField() { _stack.pop_back(); }

void JsonWriter::BeginObject() {
    if (!Top()->is_object()) {
        *Top() = json::object();
    }
}

size_t JsonWriter::BeginList(size_t count) {
    *Top() = json::array();
    for (size_t i = 0; i < count; ++i) {
        Top()->push_back(nullptr);
    }
    return count;
}

void JsonWriter::BeginElement(size_t index) { _stack.push_back(&(*Top())[index]); }
void JsonWriter::EndElement() { _stack.pop_back(); }

bool JsonWriter::Present(bool present) {
    if (!present) {
        *Top() = nullptr;
    }
    return present;
}

std::string JsonWriter::TypeName(const std::string& name) {
    BeginObject();
    (*Top())["$type"] = name;
    return name;
}

void JsonWriter::Reference(RefBase& ref) {
    *Top() = _hooks ? _hooks->WriteReference(ref.GetObject()) : json(nullptr);
}

bool JsonWriter::AssetReference(std::shared_ptr<Asset>& asset, Type expected) {
    if (!_hooks) {
        return false;
    }
    json out;
    if (!_hooks->WriteAsset(asset, out)) {
        return false;
    }
    *Top() = std::move(out);
    return true;
}

JsonReader::JsonReader(const json& root, JsonReferenceHooks* hooks) : _hooks(hooks) { _stack.push_back(&root); }

bool JsonReader::BeginField(std::string_view name) {
    const json* top = Top();
    if (!top->is_object()) {
        return false;
    }
    auto it = top->find(std::string(name));
    if (it == top->end()) {
        return false;
    }
    _stack.push_back(&*it);
    return true;
}

void JsonReader::EndField() { _stack.pop_back(); }

size_t JsonReader::BeginList(size_t) { return Top()->is_array() ? Top()->size() : 0; }

void JsonReader::BeginElement(size_t index) { _stack.push_back(&(*Top())[index]); }
void JsonReader::EndElement() { _stack.pop_back(); }

bool JsonReader::Present(bool) { return !Top()->is_null(); }

namespace {
template <class T> void ReadNumber(const json& j, T& value) {
    if (j.is_number_float() && std::is_integral_v<T>) {
        // Converting an out-of-range double to an integer is undefined; such a value is skipped.
        double d = j.get<double>();
        if (std::isfinite(d) && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
            d < std::ldexp(1.0, std::numeric_limits<T>::digits)) {
            value = static_cast<T>(d);
        }
    } else if (j.is_number()) {
        value = j.get<T>();
    } else if (j.is_boolean()) {
        value = j.get<bool>() ? 1 : 0;
    }
}
} // namespace

void JsonReader::Value(bool& value) {
    if (Top()->is_boolean()) {
        value = Top()->get<bool>();
    } else if (Top()->is_number()) {
        value = Top()->get<double>() != 0;
    }
}
void JsonReader::Value(int32_t& value) { ReadNumber(*Top(), value); }
void JsonReader::Value(int64_t& value) { ReadNumber(*Top(), value); }
void JsonReader::Value(uint64_t& value) { ReadNumber(*Top(), value); }
void JsonReader::Value(float& value) { ReadNumber(*Top(), value); }
void JsonReader::Value(double& value) { ReadNumber(*Top(), value); }
void JsonReader::Value(std::string& value) {
    if (Top()->is_string()) {
        value = Top()->get<std::string>();
    }
}

std::string JsonReader::TypeName(const std::string&) {
    const json* top = Top();
    if (top->is_object()) {
        auto it = top->find("$type");
        if (it != top->end() && it->is_string()) {
            return it->get<std::string>();
        }
    }
    return {};
}

void JsonReader::Reference(RefBase& ref) { ref.Reset(_hooks ? _hooks->ReadReference(*Top()) : nullptr); }

bool JsonReader::AssetReference(std::shared_ptr<Asset>& asset, Type expected) {
    return _hooks && _hooks->ReadAsset(*Top(), expected, asset);
}

} // namespace engine
