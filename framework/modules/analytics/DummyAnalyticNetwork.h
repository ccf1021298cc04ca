/*
 * Implements the back-end interface with empty methods, so calls are accepted and dropped and only
 * the id is kept.
 */
#pragma once

#include <string>

#include "framework/modules/analytics/IAnalyticNetwork.h"

namespace framework::modules::analytics {

// The test back end: it records nothing.
class DummyAnalyticNetwork : public IAnalyticNetwork {
public:
    explicit DummyAnalyticNetwork(std::string id) : _id(std::move(id)) {}

    // Refers to the member itself, so the reference is valid only as long as this object lives.
    const std::string& Id() const override { return _id; }
    void Initialize() override {}
    void LogScreen(const std::string& screenName, const AnalyticArguments& arguments) override {}
    void LogEvent(const std::string& eventName, const std::vector<AnalyticParameter>& paremeters) override {}
    void LogException(const std::string& exceptionDescription, bool isFatal,
                      const AnalyticArguments& arguments) override {}

private:
    std::string _id;
};

} // namespace framework::modules::analytics
