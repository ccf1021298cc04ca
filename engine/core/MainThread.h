#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread from any thread; it runs in the tick's transfer phase.
class MainThread {
public:
    static void Post(std::function<void()> action);
    // Runs what was queued before this call; actions queued meanwhile wait for the next tick.
    static void Drain();
    static void Clear();
};

} // namespace engine
