/*
 * Works out a month's progress from its days and gives its fields to a visitor.
 */
#include "framework/modules/calendar/MonthData.h"

#include <algorithm>

namespace framework::modules::calendar {

int32_t MonthData::GetProgress() const {
    // Only an exact Completed counts: days that are Completed, InProgress and Completed give 2.
    return static_cast<int32_t>(std::count_if(
        days.begin(), days.end(), [](const DayData& d) { return d.state == DayState::Completed; }));
}

void MonthData::Reflect(engine::Visitor& visitor) {
    visitor.Field("month", month);
    visitor.Field("state", state);
    visitor.Field("days", days);
}

} // namespace framework::modules::calendar
