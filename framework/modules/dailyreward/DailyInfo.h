/*
 * Holds the reward id of one list entry; DailyReward returns that id from a claim without
 * interpreting it.
 */
#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::dailyreward {

// One day's reward.
class DailyInfo : public engine::Reflectable {
public:
    std::string RewardId;

    void Reflect(engine::Visitor& visitor) override { visitor.Field("RewardId", RewardId); }
};

MENAGERIE_TYPE(DailyInfo, "framework::modules::dailyreward::DailyInfo")

} // namespace framework::modules::dailyreward
