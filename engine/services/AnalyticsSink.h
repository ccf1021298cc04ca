#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsParameter.h"

namespace engine::services {

// Where analytics events go. Parameters keep their order.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace engine::services
