#pragma once

#include <cstdint>
#include <vector>

#include "engine/os/DateTime.h"
#include "framework/core/IProfileData.h"

namespace framework::modules::dailyreward {

// The daily reward's progress in the profile.
class DailyRewardSaveData : public core::IProfileData {
public:
    // The index of the next reward.
    int32_t currentDay = 0;
    // The last claim as a UTC file time; -1 when nothing was ever claimed.
    int64_t lastReceivedDay = -1;
    std::vector<int32_t> receivedDays;

    // The last claim in local time; the minimum date-time when nothing was ever claimed.
    engine::os::DateTime LastReceiveDay() const;

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(DailyRewardSaveData, "framework::modules::dailyreward::DailyRewardSaveData",
               core::IProfileData)

} // namespace framework::modules::dailyreward
