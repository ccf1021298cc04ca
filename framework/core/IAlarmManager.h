#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/AlarmClockMap.h"

namespace framework::core {

// Named timers that tell their listeners once when they pass their end.
class IAlarmManager {
public:
    virtual ~IAlarmManager() = default;

    // Subscribe and unsubscribe here; handlers get the clock (see AlarmCallback).
    virtual engine::Event<std::shared_ptr<IAlarmClock>>& OnAlarm() = 0;
    virtual std::shared_ptr<AlarmClockMap> AlarmClockList() const = 0;
    // Makes the given map, the object itself, the manager's clock map.
    virtual void SetDefaultData(std::shared_ptr<AlarmClockMap> data) = 0;
    // Stores the clock under its id, replacing one with the same id.
    virtual void AddAlarm(std::shared_ptr<IAlarmClock> clock) = 0;
    virtual std::shared_ptr<IAlarmClock> GetAlarm(const std::string& clockId) const = 0;
    virtual void RemoveAlarm(const std::shared_ptr<IAlarmClock>& clock) = 0;
    virtual void RemoveAlarm(const std::string& clockId) = 0;
    // Drops stopped clocks and raises OnAlarm for each clock that has expired, removing it first.
    virtual void Update(float deltaTime) = 0;
};

} // namespace framework::core
