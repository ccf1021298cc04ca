#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/modules/analytics/IAnalyticManager.h"

namespace framework::modules::analytics {

// Fans events, screens and exceptions out to the registered back ends, in registration order.
// Nothing is passed on without the player's data-privacy consent (PrivacyManager), whether or not
// the back ends were initialized. A back end that throws stops the fan-out and the error reaches
// the caller.
class AnalyticManager : public IAnalyticManager {
public:
    // Replaces the registry by the list; an empty list changes nothing, and a list holding two
    // back ends of one type is refused with an error.
    void Initialize(const std::vector<std::shared_ptr<IAnalyticNetwork>>& networks) override;
    void InitializeAnalyticNetworks() override;
    // The first back end of a type stays.
    void RegisterAnalyticNetwork(std::shared_ptr<IAnalyticNetwork> analyticNetwork) override;
    void RemoveAnalyticNetwork(std::type_index type) override;
    std::shared_ptr<IAnalyticNetwork> GetAnalyticNetwork(std::type_index type) const override;
    void LogScreen(const std::string& screenName, const AnalyticArguments& arguments = {}) override;
    void LogEvent(const std::string& eventName, const std::vector<AnalyticParameter>& paremeters) override;
    void LogException(const std::string& exceptionDescription, bool isFatal,
                      const AnalyticArguments& arguments = {}) override;

    using IAnalyticManager::GetAnalyticNetwork;
    using IAnalyticManager::RemoveAnalyticNetwork;

private:
    // A snapshot, so a back end may change the registry while it handles a call.
    std::vector<std::shared_ptr<IAnalyticNetwork>> Networks() const;

    engine::OrderedMap<std::type_index, std::shared_ptr<IAnalyticNetwork>> _analyticNetworks;
};

} // namespace framework::modules::analytics
