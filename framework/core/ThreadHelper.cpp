/*
 * Runs work on detached threads and hands out random numbers that those threads can draw at the
 * same time. Both Random overloads share one generator behind one mutex, so calls from different
 * threads take turns on a single sequence and hold the lock just for the draw. A started thread
 * cannot be joined, so a caller that needs its result must have the method signal it.
 */
#include "framework/core/ThreadHelper.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace framework::core {
namespace {

struct SharedRandom {
    std::mutex lock;
    std::mt19937 generator{std::random_device{}()}; // a fresh sequence every run
};

SharedRandom& Rand() {
    // The language makes the first initialization of a local static thread-safe, so two threads
    // racing here still get the same object.
    static SharedRandom* shared = new SharedRandom(); // also usable by threads still running at exit
    return *shared;
}

} // namespace

void ThreadHelper::Run(std::function<void()> method) {
    if (!method) {
        return;
    }
    std::thread([method = std::move(method)] {
        try {
            method();
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
        } catch (...) {
            engine::Log::Exception("unknown exception on a worker thread");
        }
    }).detach();
}

void ThreadHelper::Sleep(int milliSecTimes) {
    if (milliSecTimes > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliSecTimes));
    }
}

int ThreadHelper::Random(int from, int to) {
    if (from > to) {
        throw std::invalid_argument("ThreadHelper::Random: from (" + std::to_string(from) +
                                    ") is above to (" + std::to_string(to) + ")");
    }
    // Handled apart because `to - 1` would fall below `from`, and the distribution needs ordered
    // bounds.
    if (from == to) {
        return from;
    }
    auto& shared = Rand();
    std::lock_guard lock(shared.lock);
    // The distribution includes both of its ends, hence `to - 1`: Random(0, 3) draws 0, 1 or 2.
    return std::uniform_int_distribution<int>(from, to - 1)(shared.generator);
}

float ThreadHelper::Random(float from, float to) {
    double u;
    {
        auto& shared = Rand();
        std::lock_guard lock(shared.lock);
        u = std::generate_canonical<double, 53>(shared.generator);
    }
    // Computed in double so that the difference of two large floats cannot overflow. Random(2, 6)
    // with u = 0.25 gives 3; reversed bounds work too, as Random(6, 2) gives 5.
    float value = static_cast<float>(from + u * (static_cast<double>(to) - from));
    if (value == to && from != to) {
        value = std::nextafter(to, from); // rounding to float must not reach the excluded end
    }
    return value;
}

} // namespace framework::core
