#pragma once

#include "engine/os/DateTime.h"

namespace engine::os {

// The wall clock behind DateTime::Now and UtcNow. Tests switch it to a manual clock so that
// time-dependent code (energy, alarms) runs without real waiting. Thread-safe.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now(); // UtcNow as a local value

    // Freezes the clock at `moment` (a local or unspecified moment is taken as local time).
    static void SetManual(DateTime moment);
    // Moves a manual clock on; on the system clock it first freezes at the current moment.
    static void Advance(TimeSpan span);
    static void UseSystem();
    static bool IsManual();
};

} // namespace engine::os
