#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/BaseScriptableConfiguration.h"
#include "framework/modules/dailyreward/DailyInfo.h"
#include "framework/modules/dailyreward/IDailyRewardSetting.h"

namespace framework::modules::dailyreward {

// The rewards, one per day, and when the next one is due.
class DailyRewardSetting : public core::BaseScriptableConfiguration, public IDailyRewardSetting {
public:
    std::string Description;
    // After the last reward: start over from the first.
    bool Repeatable = false;
    // After the last reward: keep giving the last (wins over Repeatable).
    bool Infinite = false;
    std::vector<DailyInfo> Rewards;
    // Due at the next local midnight after the last claim; otherwise after the interval below.
    bool EnableDailyOnNewDay = true;
    // A missed day (or, with the interval, a missed interval) starts the list over.
    bool MissOneDayReset = false;
    int32_t DurationForNextReceiveInSeconds = 0;

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(DailyRewardSetting, "framework::modules::dailyreward::DailyRewardSetting",
               core::BaseScriptableConfiguration, IDailyRewardSetting)

} // namespace framework::modules::dailyreward
