#pragma once

#include "engine/core/Type.h"

namespace framework::modules::dailyreward {

// Marker of a daily reward's configuration.
class IDailyRewardSetting {
public:
    virtual ~IDailyRewardSetting() = default;
};

MENAGERIE_INTERFACE(IDailyRewardSetting, "framework::modules::dailyreward::IDailyRewardSetting")

} // namespace framework::modules::dailyreward
