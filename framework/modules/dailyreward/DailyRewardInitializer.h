#pragma once

#include <vector>

#include "framework/core/ApplicationStartLoader.h"

namespace framework::modules::dailyreward {

// Creates the daily reward over the manifest's setting and the profile's saved progress, lets the
// frame runner drive it and registers it.
class DailyRewardInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
};

MENAGERIE_TYPE(DailyRewardInitializer, "framework::modules::dailyreward::DailyRewardInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::dailyreward
