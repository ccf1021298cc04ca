#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread from any thread; it runs in the tick's transfer phase.
class MainThread {
public:
    // `dropped`, when given, runs in place of the action if the queue is cleared first (the app ends), so
    // what waited for the action lets go of what it holds.
    static void Post(std::function<void()> action, std::function<void()> dropped = {});
    // Runs what was queued before this call; actions queued meanwhile wait for the next tick.
    static void Drain();
    // Drops what is queued, running the `dropped` of each (and of what those queue in turn).
    static void Clear();
};

} // namespace engine
