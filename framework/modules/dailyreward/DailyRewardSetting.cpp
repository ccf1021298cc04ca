/*
 * Hands a visitor the base configuration's fields, then the reward list with its timing and
 * end-of-list switches. A new field has to be added here as well, or visitors will not meet it.
 */
#include "framework/modules/dailyreward/DailyRewardSetting.h"

namespace framework::modules::dailyreward {

void DailyRewardSetting::Reflect(engine::Visitor& visitor) {
    core::BaseScriptableConfiguration::Reflect(visitor);
    visitor.Field("Description", Description);
    visitor.Field("Repeatable", Repeatable);
    visitor.Field("Infinite", Infinite);
    visitor.Field("Rewards", Rewards);
    visitor.Field("EnableDailyOnNewDay", EnableDailyOnNewDay);
    visitor.Field("MissOneDayReset", MissOneDayReset);
    visitor.Field("DurationForNextReceiveInSeconds", DurationForNextReceiveInSeconds);
}

} // namespace framework::modules::dailyreward
