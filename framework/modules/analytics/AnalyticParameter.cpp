/*
 * Converts integer, text and floating-point parameter values to the text they are stored as.
 */
#include "framework/modules/analytics/AnalyticParameter.h"

#include <charconv>

namespace framework::modules::analytics {

AnalyticParameter::AnalyticParameter(std::string name, int64_t value)
    : Name(std::move(name)), Value(std::to_string(value)) {}

AnalyticParameter::AnalyticParameter(std::string name, std::string value)
    : Name(std::move(name)), Value(std::move(value)) {}

AnalyticParameter::AnalyticParameter(std::string name, double value) : Name(std::move(name)) {
    char buffer[64];
    // to_chars ignores the locale and writes no terminating zero, so result.ptr marks the end of
    // the text.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    Value.assign(buffer, result.ptr);
}

} // namespace framework::modules::analytics
