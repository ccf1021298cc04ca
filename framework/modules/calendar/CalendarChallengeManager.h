#pragma once

#include <memory>

#include "engine/os/DateTime.h"
#include "framework/modules/calendar/ICalendarChallengeManager.h"

namespace framework::modules::calendar {

// Builds the calendar of a day-by-day challenge from today's local date.
//
// A day is Locked while its full date (year included) is after today and Normal from then on. The
// calendar records the year of its last month, so a calendar of this year is kept across starts:
// Initialize then only brings it up to date (the months that have begun since, the days whose date
// has come), keeping every day's challenge state and content and every month's state.
class CalendarChallengeManager : public ICalendarChallengeManager {
public:
    const std::shared_ptr<CalendarUserData>& UserData() const override { return _userData; }
    void SetUserData(std::shared_ptr<CalendarUserData> userData) override { _userData = std::move(userData); }

    // Makes an empty calendar when none is held. A calendar of a later year than today's (the clock
    // was set back) is left as it is.
    void Initialize(ChallengePopulateType populateType) override;

private:
    std::shared_ptr<CalendarUserData> _userData;
};

} // namespace framework::modules::calendar
