#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/data/JsonConvert.h"
#include "engine/data/WireReader.h"
#include "engine/data/WireWriter.h"

namespace engine::data {

// Field helpers over nlohmann::json for the wire models (it has no std::optional support).
// None of them throws: a missing member, null, or a value that does not convert gives the fallback.

// Reads member `key` of `object` into `out`; false (out unchanged) when missing, null or unconvertible.
template <class T> bool TryGet(const nlohmann::json& object, std::string_view key, T& out) {
    if (!object.is_object()) {
        return false;
    }
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return false;
    }
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        out = *it;
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        int32_t v = 0;
        if (!ConvertJson(*it, v)) {
            return false;
        }
        out = v;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        int32_t v = 0;
        if (!ConvertJson(*it, v)) {
            return false;
        }
        out = static_cast<T>(v);
        return true;
    } else if constexpr (requires(T & t) { ConvertJson(*it, t); }) {
        return ConvertJson(*it, out);
    } else {
        // A reflected model (or a list, map or pointer of them).
        T value = out;
        WireReader reader(*it);
        engine::Visit(reader, value);
        out = std::move(value);
        return true;
    }
}

template <class T> T GetOr(const nlohmann::json& object, std::string_view key, T fallback) {
    T value = fallback;
    return TryGet(object, key, value) ? value : fallback;
}

inline std::string GetOr(const nlohmann::json& object, std::string_view key, const char* fallback) {
    return GetOr<std::string>(object, key, fallback);
}

template <class T> std::optional<T> GetOptional(const nlohmann::json& object, std::string_view key) {
    T value{};
    return TryGet(object, key, value) ? std::optional<T>(std::move(value)) : std::nullopt;
}

// Writes the value, or null when it is empty.
template <class T>
void SetOptional(nlohmann::json& object, std::string_view key, const std::optional<T>& value) {
    object[std::string(key)] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// A reflected wire model from a JSON tree or text (none when the text is not JSON).
template <class T> void ReadWire(const nlohmann::json& json, T& value) {
    WireReader reader(json);
    engine::Visit(reader, value);
}
template <class T> std::optional<T> ParseWire(std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    T value{};
    ReadWire(json, value);
    return value;
}

// A reflected wire model as plain JSON.
template <class T> nlohmann::json ToWire(T& value) {
    WireWriter writer;
    engine::Visit(writer, value);
    return writer.Take();
}

} // namespace engine::data
