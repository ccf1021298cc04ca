/*
 * Connects a calendar manager with the profile storage by passing one record between them. Load
 * gives the manager the profile's record, so the manager's changes are already in that record when
 * Save asks the storage to write it.
 */
#include "framework/modules/calendar/CalendarChallengeManagerExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/calendar/ICalendarChallengeManager.h"

namespace framework::modules::calendar {

bool CalendarChallengeManagerExtensions::Load(ICalendarChallengeManager& manager,
                                              core::IPersistentStorage& storage) {
    manager.SetUserData(storage.GetProfileData<CalendarUserData>());
    return false;
}

bool CalendarChallengeManagerExtensions::Save(ICalendarChallengeManager& manager,
                                              core::IPersistentStorage& storage) {
    storage.GetProfileData<CalendarUserData>(); // so the profile holds a record of the type
    // A manager that holds no calendar has nothing to write.
    if (!manager.UserData()) {
        return false;
    }
    return storage.SaveSingleProfileData(manager.UserData());
}

} // namespace framework::modules::calendar
