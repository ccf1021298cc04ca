#pragma once

#include <cstdint>

namespace framework::modules::calendar {

// Locked until the day's date comes, then Normal; the other states belong to the challenge.
enum class DayState : int32_t { Locked = 0, Normal = 1, InProgress = 2, Completed = 3, ClaimedReward = 4 };

} // namespace framework::modules::calendar
