#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/AnalyticsParameter.h"

namespace engine::services {

class AnalyticsSink;

// The app's analytics sink. Without one, events are dropped. A sink that throws is logged and the
// caller goes on. Thread-safe.
class Analytics {
public:
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
    static std::shared_ptr<AnalyticsSink> Sink();
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
};

} // namespace engine::services
