#pragma once

#include <cstdint>

namespace framework::modules::calendar {

// Which months the calendar holds: January to the current month, or the twelve months ending
// with the current one.
enum class ChallengePopulateType : int32_t { ThisYearOnly = 0, TwelveMonths = 1 };

} // namespace framework::modules::calendar
