#pragma once

#include <cstdint>
#include <mutex>

namespace engine::os {

// A seedable pseudo-random source (xoshiro256**), the same sequence on every platform for a seed.
// Every operation locks, so one source can be shared by threads. Not for secrets.
class Random {
public:
    // Value() draws one of UnitSteps + 1 evenly spaced floats, 0 and 1 included.
    static constexpr uint32_t UnitSteps = 1u << 24;

    Random(); // seeded from the system's random device
    explicit Random(uint64_t seed);

    // The process-wide source.
    static Random& Shared();

    void Seed(uint64_t seed);
    // A float in [0, 1], both ends included.
    float Value();
    // A float in [min, max], both ends included (the bounds may come in either order).
    float Range(float min, float max);
    // An int in [min, max); min when max <= min.
    int Range(int min, int max);
    uint64_t NextUInt64();
    // A double in [0, 1).
    double NextDouble();

    // The float that Value() gives for the draw `step` in [0, UnitSteps]; larger steps count as UnitSteps.
    static float UnitFromStep(uint32_t step);

private:
    uint64_t NextLocked();
    // Uniform in [0, bound) without modulo bias; bound > 0.
    uint64_t BelowLocked(uint64_t bound);

    std::mutex _mutex;
    uint64_t _state[4];
};

} // namespace engine::os
