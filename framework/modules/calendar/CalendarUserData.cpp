/*
 * Gives a visitor the base profile fields first, then the year and the months.
 */
#include "framework/modules/calendar/CalendarUserData.h"

namespace framework::modules::calendar {

void CalendarUserData::Reflect(engine::Visitor& visitor) {
    core::IProfileData::Reflect(visitor);
    visitor.Field("year", year);
    visitor.Field("Months", Months);
}

} // namespace framework::modules::calendar
