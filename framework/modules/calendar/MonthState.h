/*
 * Names the stages of a month; a new MonthData starts at None.
 */
#pragma once

#include <cstdint>

namespace framework::modules::calendar {

enum class MonthState : int32_t { None = 0, InProgress = 1, Completed = 2, ClaimedReward = 3 };

} // namespace framework::modules::calendar
