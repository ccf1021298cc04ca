/*
 * Keeps alarm clocks by id and raises the alarm event for those that expire. OnFrame passes the
 * frame time to Update, which drops stopped clocks silently and removes expired ones before
 * announcing them.
 */
#include "framework/core/AlarmManager.h"

#include "engine/core/Time.h"
#include "engine/os/DateTime.h"

namespace framework::core {

void AlarmManager::SetDefaultData(std::shared_ptr<AlarmClockMap> data) {
    // Null is ignored, so the map pointer is never null and the other methods use it unchecked.
    if (data) {
        _alarmClockList = std::move(data);
    }
}

void AlarmManager::AddAlarm(std::shared_ptr<IAlarmClock> clock) {
    if (clock) {
        (*_alarmClockList)[clock->Id()] = std::move(clock);
    }
}

std::shared_ptr<IAlarmClock> AlarmManager::GetAlarm(const std::string& clockId) const {
    auto* clock = _alarmClockList->TryGet(clockId);
    return clock ? *clock : nullptr;
}

void AlarmManager::RemoveAlarm(const std::shared_ptr<IAlarmClock>& clock) {
    if (clock) {
        _alarmClockList->Remove(clock->Id());
    }
}

void AlarmManager::RemoveAlarm(const std::string& clockId) {
    _alarmClockList->Remove(clockId);
}

void AlarmManager::Update(float deltaTime) {
    if (_alarmClockList->empty()) {
        return;
    }
    // Handlers may add or remove clocks, so walk a copy. The map is held too: a handler may replace it.
    std::shared_ptr<AlarmClockMap> list = _alarmClockList;
    AlarmClockMap snapshot = *list;
    for (auto& [id, clock] : snapshot) {
        if (!clock) {
            continue;
        }
        if (clock->Stopped()) {
            list->Remove(id);
        } else if (clock->Expired(engine::os::DateTime::Now()) && list->Contains(id)) {
            // Removing first lets a handler add a clock under the same id without losing it
            // afterwards.
            list->Remove(id);
            _onAlarm.Invoke(clock);
        }
    }
}

void AlarmManager::OnFrame() {
    Update(engine::Time::DeltaTime());
}

} // namespace framework::core
