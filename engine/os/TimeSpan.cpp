/*
 * Holds the two conversions that need more than integer arithmetic: a fractional amount of some
 * unit into ticks, and ticks into text.
 */
#include "engine/os/TimeSpan.h"

#include <cmath>
#include <cstdio>

namespace engine::os {

// Multiplies, then rounds halves away from zero: 1.5 seconds gives 15,000,000 ticks. NaN becomes
// zero and infinities saturate. The range checks must precede the cast, since converting an
// out-of-range double to an integer is undefined.
TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    if (std::isnan(ticks)) {
        return Zero();
    }
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (ticks >= 9223372036854775808.0) {
        return MaxValue();
    }
    if (ticks <= -9223372036854775808.0) {
        return MinValue();
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Splits the magnitude and writes the sign once in front: -905,000,000 ticks give
// "-00:01:30.5000000".
std::string TimeSpan::ToString() const {
    // MinValue has no positive counterpart; its magnitude is taken as unsigned.
    uint64_t magnitude = _ticks < 0 ? 0 - static_cast<uint64_t>(_ticks) : static_cast<uint64_t>(_ticks);
    uint64_t days = magnitude / TicksPerDay;
    unsigned hours = static_cast<unsigned>(magnitude / TicksPerHour % 24);
    unsigned minutes = static_cast<unsigned>(magnitude / TicksPerMinute % 60);
    unsigned seconds = static_cast<unsigned>(magnitude / TicksPerSecond % 60);
    unsigned fraction = static_cast<unsigned>(magnitude % TicksPerSecond);
    char buffer[64];
    int n = 0;
    if (_ticks < 0) {
        buffer[n++] = '-';
    }
    if (days > 0) {
        n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", static_cast<unsigned long long>(days));
    }
    n += std::snprintf(buffer + n, sizeof buffer - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction > 0) {
        // Padded to seven digits because the fraction counts ticks: 50,000 ticks (5 ms) must read
        // ".0050000".
        n += std::snprintf(buffer + n, sizeof buffer - n, ".%07u", fraction);
    }
    return std::string(buffer, n);
}

} // namespace engine::os
