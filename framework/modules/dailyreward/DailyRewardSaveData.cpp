/*
 * Turns the stored claim time into a local date-time and gives a visitor the progress fields after
 * those of the base.
 */
#include "framework/modules/dailyreward/DailyRewardSaveData.h"

namespace framework::modules::dailyreward {

engine::os::DateTime DailyRewardSaveData::LastReceiveDay() const {
    // The -1 is a marker and not a time, so it must not reach the conversion.
    if (lastReceivedDay == -1) {
        return engine::os::DateTime::MinValue();
    }
    return engine::os::DateTime::FromFileTime(lastReceivedDay);
}

void DailyRewardSaveData::Reflect(engine::Visitor& visitor) {
    core::IProfileData::Reflect(visitor);
    visitor.Field("currentDay", currentDay);
    visitor.Field("lastReceivedDay", lastReceivedDay);
    visitor.Field("receivedDays", receivedDays);
}

} // namespace framework::modules::dailyreward
