#pragma once

#include <string>

#include "engine/core/Reflect.h"
#include "engine/os/DateTime.h"
#include "engine/os/TimeSpan.h"

namespace framework::core {

// A named timer with a start and an end moment. `now` is always the current local date-time.
class IAlarmClock : public engine::Reflectable {
public:
    virtual const std::string& Id() const = 0;
    virtual bool Stopped() const = 0;
    virtual void SetStopped(bool stopped) = 0;
    virtual engine::os::DateTime StartTime() const = 0;
    virtual engine::os::DateTime EndTime() const = 0;
    // Time left: the end minus now (negative once passed).
    virtual engine::os::TimeSpan GetExpireTime(engine::os::DateTime now) const = 0;
    // Time elapsed: now minus the start.
    virtual engine::os::TimeSpan GetCountdownTime(engine::os::DateTime now) const = 0;
    // True once now lies strictly after the end.
    virtual bool Expired(engine::os::DateTime now) const = 0;
};

MENAGERIE_INTERFACE(IAlarmClock, "framework::core::IAlarmClock", engine::Reflectable)

} // namespace framework::core
