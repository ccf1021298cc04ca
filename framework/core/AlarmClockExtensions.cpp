/*
 * Moves the alarm clocks between the manager and the profile's record by passing the map pointer,
 * without copying clocks.
 */
#include "framework/core/AlarmClockExtensions.h"

#include "framework/core/AlarmClockSaveData.h"

namespace framework::core {

bool AlarmClockExtensions::Save(IAlarmManager& alarmManager, IPersistentStorage& storage) {
    std::shared_ptr<AlarmClockSaveData> record = storage.GetProfileData<AlarmClockSaveData>();
    // The record's previous map is replaced; after a successful Load both sides already hold the
    // same map.
    record->saveItems = alarmManager.AlarmClockList();
    return storage.SaveSingleProfileData(record);
}

bool AlarmClockExtensions::Load(IAlarmManager& alarmManager, IPersistentStorage& storage) {
    std::shared_ptr<AlarmClockSaveData> record = storage.GetProfileData<AlarmClockSaveData>();
    if (!record->saveItems || record->saveItems->empty()) {
        return false;
    }
    alarmManager.SetDefaultData(record->saveItems);
    return true;
}

} // namespace framework::core
