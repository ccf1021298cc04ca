/*
 * Serves the current time either from the system or from a manually set moment. A single atomic
 * holds the whole mode, so readers and writers need no lock.
 */
#include "engine/os/Clock.h"

#include <atomic>
#include <chrono>

namespace engine::os {
namespace {

// One atomic word: the manual moment in UTC ticks, or -1 while the system clock is used.
std::atomic<int64_t> g_manualUtcTicks{-1};

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    // Ticks are 100 ns long, so one second since the Unix epoch adds 10,000,000.
    int64_t sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
    return DateTime::UnixEpochTicks + sinceEpoch;
}

} // namespace

DateTime Clock::UtcNow() {
    // Loaded once, so that a switch to the system clock in between cannot hand -1 to DateTime.
    int64_t manual = g_manualUtcTicks.load();
    return DateTime(manual >= 0 ? manual : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

void Clock::SetManual(DateTime moment) {
    g_manualUtcTicks.store(moment.ToUniversalTime().Ticks());
}

void Clock::Advance(TimeSpan span) {
    int64_t current = g_manualUtcTicks.load();
    int64_t next;
    do {
        int64_t base = current >= 0 ? current : SystemUtcTicks();
        // A failed exchange reloads current, so the sum is redone from the newer value and
        // concurrent advances all count.
        next = DateTime(base, DateTimeKind::Utc).Add(span).Ticks();
    } while (!g_manualUtcTicks.compare_exchange_weak(current, next));
}

void Clock::UseSystem() {
    g_manualUtcTicks.store(-1);
}

bool Clock::IsManual() {
    return g_manualUtcTicks.load() >= 0;
}

} // namespace engine::os
