/*
 * Keeps typed values in memory and mirrors them to one JSON file with a section for each type. The
 * constructor and Reload fill the map from the file; setters and deletions change the map and
 * write the whole file again before returning. One mutex covers the map and the file access, and
 * the methods ending in Locked expect it to be held. Getters do not touch the file, so changes
 * made to it from outside show only after Reload.
 */
#include "engine/os/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"

namespace engine::os {
using nlohmann::json;

namespace {

// JSON has no number for NaN or infinity, so they are stored as text that FloatFromJson reads
// back.
json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    return value;
}

// A whole number that fits an int; a wider one must not wrap into some other value.
bool IntFromJson(const json& j, int& out) {
    // Unsigned values need their own check: 18446744073709551615 read as a signed 64-bit number
    // would be -1 and pass the range test below.
    if (j.is_number_unsigned()) {
        auto value = j.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }
    auto value = j.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool FloatFromJson(const json& j, float& out) {
    if (j.is_number()) {
        double value = j.get<double>();
        // 1e39 is refused here, as converting a double beyond the float range is undefined.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
            return false;
        }
        out = static_cast<float>(value);
        return true;
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "nan") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (s == "inf") {
            out = std::numeric_limits<float>::infinity();
        } else if (s == "-inf") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    return false;
}

} // namespace

PreferenceStore::PreferenceStore(std::string filePath) : _filePath(std::move(filePath)) {
    std::lock_guard lock(_mutex);
    LoadLocked();
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    // A key holding another type counts as absent, so GetInt on a stored float gives the default.
    const int* value = it == _values.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const float* value = it == _values.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const std::string* value = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void PreferenceStore::Set(const std::string& key, Value value) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    // NaN never equals itself, so a NaN float is rewritten every time; harmless.
    if (it != _values.end() && it->second == value) {
        // An equal value costs no write. The type counts too: int 1 and float 1 differ, so the
        // later one replaces the earlier.
        return;
    }
    _values[key] = std::move(value);
    SaveLocked();
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    // Nothing is written when the key was not there.
    if (_values.erase(key) != 0) {
        SaveLocked();
    }
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    SaveLocked();
}

bool PreferenceStore::Save() {
    std::lock_guard lock(_mutex);
    // Writes even when nothing changed, which lets a caller retry after a failed write and learn
    // the result.
    return SaveLocked();
}

void PreferenceStore::Reload() {
    std::lock_guard lock(_mutex);
    LoadLocked();
}

void PreferenceStore::LoadLocked() {
    // Values in memory are dropped first, so changes that did not reach the file are lost. A
    // missing file leaves the store empty without a warning.
    _values.clear();
    if (!File::IsFile(_filePath)) {
        return;
    }
    FileResult<std::string> text = File::ReadText(_filePath);
    // With exceptions off, bad JSON gives a discarded value, which fails the object test just like
    // the null used for a failed read.
    json root = text ? json::parse(text.value, nullptr, false) : json();
    if (!root.is_object()) {
        Log::Warning("Preferences: cannot read " + _filePath +
                     (text ? ", starting empty" : ": " + text.error));
        return;
    }
    auto section = [&](const char* name) -> const json* {
        // The pointer refers into root, so it may be used only while root lives. A section that is
        // missing or no object is skipped.
        auto it = root.find(name);
        return it != root.end() && it->is_object() ? &*it : nullptr;
    };
    if (const json* ints = section("ints")) {
        for (auto& [key, value] : ints->items()) {
            int i = 0;
            // 3000000000 and 1.5 are logged and skipped; an entry that is no number is skipped
            // silently.
            if (value.is_number_integer() && IntFromJson(value, i)) {
                _values[key] = i;
            } else if (value.is_number()) {
                Log::Warning("Preferences: " + key + " holds " + value.dump() +
                             ", not a whole number in the range of an int; it was not read");
            }
        }
    }
    if (const json* floats = section("floats")) {
        for (auto& [key, value] : floats->items()) {
            float f = 0;
            // A whole number is accepted too: 3 is read as 3.0. A key also present under ints
            // takes this value, as later sections overwrite earlier ones.
            if (FloatFromJson(value, f)) {
                _values[key] = f;
            } else if (value.is_number()) {
                Log::Warning("Preferences: " + key + " holds " + value.dump() +
                             ", out of the range of a float; it was not read");
            }
        }
    }
    if (const json* strings = section("strings")) {
        for (auto& [key, value] : strings->items()) {
            if (value.is_string()) {
                _values[key] = value.get<std::string>();
            }
        }
    }
}

bool PreferenceStore::SaveLocked() {
    json root = {{"ints", json::object()}, {"floats", json::object()}, {"strings", json::object()}};
    for (const auto& [key, value] : _values) {
        if (const int* i = std::get_if<int>(&value)) {
            root["ints"][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            root["floats"][key] = FloatToJson(*f);
        } else {
            root["strings"][key] = std::get<std::string>(value);
        }
    }
    std::string folder = Paths::ParentDir(_filePath);
    // A bare file name has no parent part and goes to the current folder, so there is nothing to
    // create.
    if (!folder.empty() && !File::IsDirectory(folder)) {
        File::CreateDirectories(folder);
    }
    std::string error;
    // Texts with invalid UTF-8 are stored with replacement characters rather than failing the write.
    if (!File::WriteAtomic(_filePath, root.dump(2, ' ', false, json::error_handler_t::replace), &error)) {
        Log::Warning("Preferences: cannot save: " + error);
        return false;
    }
    return true;
}

} // namespace engine::os
