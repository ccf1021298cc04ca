/*
 * Writes reflected fields into a JSON tree and reads them back. Both visitors keep a stack of
 * pointers to the value being visited: beginning a field or element pushes one, ending it pops,
 * and the Value calls act on the top. Fields that are absent or of an unusable type keep their
 * current value on reading. References and assets go through optional hooks, without which
 * references become null and assets are declined.
 */
#include "engine/core/JsonVisitor.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

using nlohmann::json;

JsonWriter::JsonWriter(JsonReferenceHooks* hooks) : _hooks(hooks) { _stack.push_back(&_root); }

bool JsonWriter::BeginField(std::string_view name) {
    json* top = Top();
    if (!top->is_object()) {
        *top = json::object();
    }
    // Creates a null member or returns the existing one, so a repeated name carries on from its
    // earlier value.
    _stack.push_back(&(*top)[std::string(name)]);
    return true;
}

void JsonWriter::EndField() { _stack.pop_back(); }

void JsonWriter::BeginObject() {
    if (!Top()->is_object()) {
        *Top() = json::object();
    }
}

// The array gets its full size before any element is opened, so element pointers on the stack are
// not moved by growth, and elements that are not visited stay null.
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
    // Written to a local first, so a hook that declines leaves the current value untouched.
    json out;
    if (!_hooks->WriteAsset(asset, out)) {
        return false;
    }
    *Top() = std::move(out);
    return true;
}

// Keeps pointers into the caller's document, which must outlive the reader and stay unchanged
// meanwhile.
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

// The index must be below the count BeginList returned: indexing a const array does not check or
// extend it.
void JsonReader::BeginElement(size_t index) { _stack.push_back(&(*Top())[index]); }
void JsonReader::EndElement() { _stack.pop_back(); }

bool JsonReader::Present(bool) { return !Top()->is_null(); }

namespace {
// A stored number the field cannot hold is a read error for that field: it keeps its value (and says so)
// rather than wrapping into some other number or converting with undefined behaviour.
template <class T> bool Fits(const json& j) {
    if constexpr (std::is_floating_point_v<T>) {
        double d = j.get<double>();
        return !std::isfinite(d) || std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max());
    } else if (j.is_number_unsigned()) {
        // Tested before the signed case, because values above the int64 maximum would be misread
        // as int64.
        return j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    } else if (j.is_number_integer()) {
        int64_t i = j.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            return i >= 0;
        } else {
            return i >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                   i <= static_cast<int64_t>(std::numeric_limits<T>::max());
        }
    } else {
        double d = j.get<double>();
        // The upper bound is exclusive and exact: 2^31 for int32, 2^63 for int64. The int64
        // maximum itself rounds up to 2^63 as a double, so comparing with <= against it would
        // admit a value that does not fit.
        return std::isfinite(d) && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
               d < std::ldexp(1.0, std::numeric_limits<T>::digits);
    }
}

// Fractions are cut off on conversion to an integer, so 2.9 reads as 2. Anything but a number or
// boolean leaves the value alone.
template <class T> void ReadNumber(const json& j, T& value) {
    if (j.is_number()) {
        if (!Fits<T>(j)) {
            Log::Warning("A stored number " + j.dump() +
                         " is out of range for its field, which keeps its value");
            return;
        }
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
        // Any nonzero number is true, including 0.5, since the comparison is made on the double.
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

// Always assigns, so without hooks the reference is cleared instead of keeping its old target.
void JsonReader::Reference(RefBase& ref) { ref.Reset(_hooks ? _hooks->ReadReference(*Top()) : nullptr); }

bool JsonReader::AssetReference(std::shared_ptr<Asset>& asset, Type expected) {
    return _hooks && _hooks->ReadAsset(*Top(), expected, asset);
}

} // namespace engine
