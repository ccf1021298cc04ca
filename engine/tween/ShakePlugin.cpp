/*
 * Start fixes the resting value and a base direction; Apply maps progress to a position among the
 * segments and blends the offsets at its two ends. Those offsets come from Random, a hash of seed,
 * index and salt, so the same point gets the same toss whenever it is asked for.
 */
#include "engine/tween/ShakePlugin.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {
namespace {
constexpr double Pi = 3.14159265358979323846;

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

ShakePlugin::ShakePlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                         Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut,
                         uint64_t seed)
    : _getter(std::move(getter)), _setter(std::move(setter)), _strength(strength),
      _segments(std::max(2LL, std::llround(std::max(0.0, static_cast<double>(vibrato) * duration)))),
      _randomness(static_cast<float>(std::clamp(randomness, 0.0f, 180.0f) * Pi / 180.0)), _snapping(snapping),
      _fadeOut(fadeOut), _seed(seed) {}

double ShakePlugin::Random(long long index, uint64_t salt) const {
    uint64_t h = Mix(_seed ^ Mix(static_cast<uint64_t>(index) * 0x9E3779B97F4A7C15ull + salt));
    // Dropping 11 bits leaves 53, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

void ShakePlugin::Start() {
    _start = _getter();
    // Index -1 keeps these draws apart from the tosses, which use indices from 1 up.
    _angle = static_cast<float>(Random(-1, 1) * 2 * Pi);
    _elevation = _strength.z != 0 ? static_cast<float>((Random(-1, 2) - 0.5) * Pi / 2) : 0.0f;
}

Vector3 ShakePlugin::Offset(long long index) const {
    // Zero offsets at both ends make the shake begin and finish on the start value.
    if (index <= 0 || index >= _segments) {
        return {};
    }
    // Each toss is computed from its index alone, so a shake of any length costs no memory.
    double jitter = (Random(index, 3) * 2 - 1) * _randomness;
    double theta = _angle + static_cast<double>(index) * Pi + jitter;
    double amplitude =
        _fadeOut ? static_cast<double>(_segments - index) / static_cast<double>(_segments) : 1.0;
    double ce = std::cos(_elevation);
    // The sign flips with each index, matching the half turn in the xy plane.
    double z = std::sin(_elevation) * (index % 2 == 0 ? 1 : -1);
    return {static_cast<float>(std::cos(theta) * ce * amplitude) * _strength.x,
            static_cast<float>(std::sin(theta) * ce * amplitude) * _strength.y,
            static_cast<float>(z * amplitude) * _strength.z};
}

void ShakePlugin::Apply(float progress) {
    double s = std::clamp(static_cast<double>(progress), 0.0, 1.0);
    double x = s * static_cast<double>(_segments);
    // With 5 segments, progress 0.5 gives x = 2.5: halfway between offsets 2 and 3.
    auto i = static_cast<long long>(std::floor(x));
    auto f = static_cast<float>(x - static_cast<double>(i));
    Vector3 v = _start + Vector3::Lerp(Offset(i), Offset(i + 1), f);
    if (_snapping) {
        v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    }
    _setter(v);
}

} // namespace engine::tween
