/*
 * Pairs a name with a value whose stored type follows from the constructor chosen.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine::services {

// One named, typed parameter of an analytics event.
struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double>;

    std::string name;
    Value value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    // Null becomes empty text, as a std::string must not be built from null.
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v ? v : "")) {}
    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    // Without this overload an int would convert equally well to int64_t and double, and the call
    // would be ambiguous.
    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}

    bool operator==(const AnalyticsParameter& o) const { return name == o.name && value == o.value; }
};

} // namespace engine::services
