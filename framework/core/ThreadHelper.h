#pragma once

#include <functional>

namespace framework::core {

// Starts work on worker threads and offers one random source that threads can share.
class ThreadHelper {
public:
    // Starts a thread that calls `method` once and ends; returns at once. An exception the method
    // lets out is logged (it would otherwise end the process) and the thread ends.
    static void Run(std::function<void()> method);
    static void Sleep(int milliSecTimes);
    // A whole number from `from` (included) to `to` (excluded); `from` when they are equal.
    // Throws std::invalid_argument when `from` is above `to`.
    static int Random(int from, int to);
    // from + u * (to - from), u uniform in [0, 1).
    static float Random(float from, float to);
};

} // namespace framework::core
