/*
 * Converts one JSON value to the requested C++ type by branching on the kind the value really has.
 * The number overloads forward to two templates, one for integers and one for floating point, and
 * both hand texts to the same whole-text parser. Results are assigned only once the checks have
 * passed.
 */
#include "engine/data/JsonConvert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::data {
using nlohmann::json;

namespace {

// Whole-text parse of a number; leading/trailing spaces are not accepted.
template <class T> bool ParseText(const std::string& text, T& out) {
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin; // from_chars rejects a leading plus
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The text must be used up: for "12abc" from_chars succeeds with 12 but stops at the a, so ptr
    // != end refuses it. An empty text or a lone plus fails as well.
    if (ec != std::errc() || ptr != end || begin == end) {
        return false;
    }
    out = value;
    return true;
}

template <class T> bool ConvertInteger(const json& value, T& out) {
    if (value.is_number_integer() || value.is_number_unsigned()) {
        // is_number_integer is true for unsigned values too, so these are picked out first; read
        // as int64_t, a value above that type's maximum would turn negative.
        if (value.is_number_unsigned()) {
            uint64_t u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
            out = static_cast<T>(u);
            return true;
        }
        int64_t i = value.get<int64_t>();
        // The range test of the other branch would not work for uint64_t, whose maximum becomes -1
        // when cast to int64_t. The sign is all that can be wrong here.
        if constexpr (std::is_unsigned_v<T>) {
            if (i < 0) {
                return false;
            }
        } else if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                   i > static_cast<int64_t>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(i);
        return true;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // Only whole numbers inside the range; the bounds are exact powers of two as doubles.
        double low = static_cast<double>(std::numeric_limits<T>::min());
        // digits leaves out the sign bit, so this is 2^31 for int32_t and 2^64 for uint64_t, one
        // past the maximum. A 64-bit maximum has no exact double and would round up to this same
        // power, hence the d >= high test.
        double high = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (!std::isfinite(d) || d != std::trunc(d) || d < low || d >= high) {
            return false;
        }
        out = static_cast<T>(d);
        return true;
    }
    if (value.is_string()) {
        return ParseText(value.get_ref<const std::string&>(), out);
    }
    return false;
}

template <class T> bool ConvertFloat(const json& value, T& out) {
    if (value.is_number()) {
        double d = value.get<double>();
        // Infinity and NaN skip the range test and are passed on as they are.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<T>::max()) {
            return false; // would not fit a float
        }
        out = static_cast<T>(d);
        return true;
    }
    if (value.is_string()) {
        return ParseText(value.get_ref<const std::string&>(), out);
    }
    return false;
}

} // namespace

bool ConvertJson(const json& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    if (value.is_number()) {
        // Nonzero means true, so 0.5 reads as true. Number texts such as "1" are not accepted for
        // a bool.
        out = value.get<double>() != 0;
        return true;
    }
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        if (s == "true" || s == "True") {
            out = true;
            return true;
        }
        if (s == "false" || s == "False") {
            out = false;
            return true;
        }
    }
    return false;
}

bool ConvertJson(const json& value, int32_t& out) {
    return ConvertInteger(value, out);
}
bool ConvertJson(const json& value, int64_t& out) {
    return ConvertInteger(value, out);
}
bool ConvertJson(const json& value, uint64_t& out) {
    return ConvertInteger(value, out);
}
bool ConvertJson(const json& value, float& out) {
    return ConvertFloat(value, out);
}
bool ConvertJson(const json& value, double& out) {
    return ConvertFloat(value, out);
}

bool ConvertJson(const json& value, std::string& out) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (value.is_number() || value.is_boolean()) {
        out = value.dump(); // integers as digits, floats in their shortest round-trip form
        return true;
    }
    return false;
}

} // namespace engine::data
