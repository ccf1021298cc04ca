#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/IProfileData.h"
#include "framework/modules/calendar/MonthData.h"

namespace framework::modules::calendar {

// The calendar of the profile: the year of its last month and its months, oldest first.
class CalendarUserData : public core::IProfileData {
public:
    int32_t year = 0;
    std::vector<MonthData> Months;

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(CalendarUserData, "framework::modules::calendar::CalendarUserData", core::IProfileData)

} // namespace framework::modules::calendar
