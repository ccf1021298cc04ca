#pragma once

#include <memory>
#include <vector>

#include "framework/core/ApplicationStartLoader.h"
#include "framework/modules/analytics/AnalyticSetting.h"

namespace framework::modules::analytics {

// Registers the analytics manager, lets every configured network setting create its back end and,
// with the player's data-privacy consent, initializes the back ends.
class AnalyticsInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;

private:
    engine::Routine UpdateRoutine();
    engine::Routine ProgressRoutine();
    std::vector<std::shared_ptr<BaseAnalyticNetworkSetting>> Settings() const;

    std::shared_ptr<AnalyticSetting> _setting;
    bool _hasCompleteProcess = false;
};

MENAGERIE_TYPE(AnalyticsInitializer, "framework::modules::analytics::AnalyticsInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::analytics
