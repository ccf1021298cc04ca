#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/JsonVisitor.h"

namespace engine {

// The value of one reflected field of an object, looked up by its name, as JSON (objects and
// lists as they reflect); none when the object reflects no field of that name.
std::optional<nlohmann::json> FieldValue(Reflectable& object, std::string_view fieldName);

// The same, read into a T; none also when the stored value does not read as a T.
template <class T> std::optional<T> FieldValueAs(Reflectable& object, std::string_view fieldName) {
    std::optional<nlohmann::json> value = FieldValue(object, fieldName);
    if (!value) {
        return std::nullopt;
    }
    // Through a one-field document, so every type Visit knows reads the way it does in data. The
    // reader keeps defaults for mistyped values, so a value that does not write back the same
    // was not a T.
    struct Holder : Reflectable {
        std::optional<T> value;
        void Reflect(Visitor& v) override { v.Field("value", value); }
    } holder;
    nlohmann::json document = {{"value", *value}};
    FromJson(document, holder);
    if (!holder.value || ToJson(holder) != document) {
        return std::nullopt;
    }
    return holder.value;
}

} // namespace engine
