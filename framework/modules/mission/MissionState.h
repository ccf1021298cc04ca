/*
 * States of a mission progress; AddMission starts at NotStarted, and Completed triggers
 * OnCompleted.
 */
#pragma once

#include <cstdint>

namespace framework::modules::mission {

enum class MissionState : int32_t {
    NotStarted = 0,
    Abandon = 1,
    Failed = 2,
    InProgress = 3,
    Completed = 4,
    RewardReceived = 5,
};

} // namespace framework::modules::mission
