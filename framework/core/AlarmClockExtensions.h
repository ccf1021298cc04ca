#pragma once

#include "framework/core/IAlarmManager.h"
#include "framework/core/IPersistentStorage.h"

namespace framework::core {

// Saves and restores the alarm manager's clocks in the profile's AlarmClockSaveData record.
class AlarmClockExtensions {
public:
    // Stores the manager's clock map in the record and saves the record. False when nothing was saved.
    static bool Save(IAlarmManager& alarmManager, IPersistentStorage& storage);
    // Hands the saved map to the manager, which then shares it with the record; false (and the
    // manager keeps its own map) when no clock is saved.
    static bool Load(IAlarmManager& alarmManager, IPersistentStorage& storage);
};

} // namespace framework::core
