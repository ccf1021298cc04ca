#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/modules/analytics/AnalyticParameter.h"

namespace framework::modules::analytics {

// Free-form extra arguments of screens and exceptions, for the back end to interpret.
using AnalyticArguments = std::vector<std::any>;

// One analytics back end.
class IAnalyticNetwork {
public:
    virtual ~IAnalyticNetwork() = default;
    virtual const std::string& Id() const = 0;
    virtual void Initialize() = 0;
    virtual void LogScreen(const std::string& screenName, const AnalyticArguments& arguments) = 0;
    virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticParameter>& paremeters) = 0;
    virtual void LogException(const std::string& exceptionDescription, bool isFatal,
                              const AnalyticArguments& arguments) = 0;
};

} // namespace framework::modules::analytics
