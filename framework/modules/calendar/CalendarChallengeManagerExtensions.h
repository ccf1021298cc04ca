#pragma once

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::calendar {

class ICalendarChallengeManager;

// Loads and saves the calendar of the current profile. The usual order is Load, Initialize, then
// Save after the challenge has changed day states.
class CalendarChallengeManagerExtensions {
public:
    // The manager works on the profile's own record from now on (a new one on a fresh profile).
    // Answers false in every case.
    static bool Load(ICalendarChallengeManager& manager, core::IPersistentStorage& storage);
    // Writes the manager's calendar when it is the profile's record (the one Load handed over);
    // false when nothing was written.
    static bool Save(ICalendarChallengeManager& manager, core::IPersistentStorage& storage);
};

} // namespace framework::modules::calendar
