/*
 * Holds one month of the calendar with its days. Progress is counted from the days when asked for,
 * so no stored number can fall out of step with them; the month's state is a field of its own.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Reflect.h"
#include "framework/modules/calendar/DayData.h"
#include "framework/modules/calendar/MonthState.h"

namespace framework::modules::calendar {

class MonthData : public engine::Reflectable {
public:
    int32_t month = 1; // 1 to 12
    MonthState state = MonthState::None;
    std::vector<DayData> days;

    // The number of its days that are Completed.
    int32_t GetProgress() const;

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(MonthData, "framework::modules::calendar::MonthData")

} // namespace framework::modules::calendar
