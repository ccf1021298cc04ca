#pragma once

#include <cstdint>
#include <string>

namespace framework::modules::analytics {

// One named event parameter; every value travels as text.
class AnalyticParameter {
public:
    AnalyticParameter() = default;
    // The value in decimal.
    AnalyticParameter(std::string name, int64_t value);
    AnalyticParameter(std::string name, int value) : AnalyticParameter(std::move(name), int64_t{value}) {}
    AnalyticParameter(std::string name, std::string value);
    AnalyticParameter(std::string name, const char* value)
        : AnalyticParameter(std::move(name), std::string(value)) {}
    // The shortest decimal text that reads back as the same double ("0.5", "3", "1e+20").
    AnalyticParameter(std::string name, double value);

    std::string Name;
    std::string Value;
};

} // namespace framework::modules::analytics
