/*
 * Produces numbers from four 64-bit words of state guarded by one mutex. A seed is expanded into
 * that state, each draw advances it one step, and the public methods shape the raw 64 bits into
 * floats, doubles or bounded ints. Helpers ending in Locked expect the mutex to be held already;
 * it is not recursive, so a method holding it must not call a public one that locks.
 */
#include "engine/os/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine::os {
namespace {

// Advances x through the reference, so repeated calls with one seed give different words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63; a shift by 64 would be undefined.
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

uint64_t DeviceSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

} // namespace

Random::Random() : Random(DeviceSeed()) {}

Random::Random(uint64_t seed) {
    Seed(seed);
}

Random& Random::Shared() {
    static Random* shared = new Random(); // never destroyed: usable from other static destructors
    return *shared;
}

void Random::Seed(uint64_t seed) {
    std::lock_guard lock(_mutex);
    for (uint64_t& word : _state) {
        word = SplitMix(seed); // never all zero
    }
}

uint64_t Random::NextLocked() {
    uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

uint64_t Random::BelowLocked(uint64_t bound) {
    // Rejects the top partial block so every value in range is equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x;
    do {
        x = NextLocked();
    } while (x >= limit);
    return x % bound;
}

// UnitSteps is a power of two that a float holds exactly, so the division adds no rounding: step
// 8388608 gives 0.5.
float Random::UnitFromStep(uint32_t step) {
    return static_cast<float>(std::min(step, UnitSteps)) / static_cast<float>(UnitSteps);
}

float Random::Value() {
    std::lock_guard lock(_mutex);
    return UnitFromStep(static_cast<uint32_t>(BelowLocked(uint64_t{UnitSteps} + 1)));
}

float Random::Range(float min, float max) {
    // lerp gives exactly min at 0 and max at 1; the clamp catches rounding in between.
    float value = std::lerp(min, max, Value());
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    std::lock_guard lock(_mutex);
    // Widened to 64 bits first because max - min can exceed an int: the full int range spans
    // 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(BelowLocked(span)));
}

uint64_t Random::NextUInt64() {
    std::lock_guard lock(_mutex);
    return NextLocked();
}

double Random::NextDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
    // and never rounds up to 1.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

} // namespace engine::os
