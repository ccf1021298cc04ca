/*
 * Lets callers hand a calendar to the manager, bring it up to date and read it back. SetUserData
 * comes before Initialize when a saved calendar is to be kept.
 */
#pragma once

#include <memory>

#include "framework/modules/calendar/CalendarUserData.h"
#include "framework/modules/calendar/ChallengePopulateType.h"

namespace framework::modules::calendar {

class ICalendarChallengeManager {
public:
    virtual ~ICalendarChallengeManager() = default;
    virtual const std::shared_ptr<CalendarUserData>& UserData() const = 0;
    virtual void Initialize(ChallengePopulateType populateType) = 0;
    virtual void SetUserData(std::shared_ptr<CalendarUserData> userData) = 0;
};

} // namespace framework::modules::calendar
