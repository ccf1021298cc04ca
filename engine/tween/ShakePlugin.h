#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::tween {

// Shakes a vector around its start and ends exactly on it.
//
// The value passes through max(2, round(vibrato x duration)) segments (vibrato counts tosses per
// second). Each inner point lies at `strength` (per axis) from the start, in a direction turned half
// a circle from the previous one plus a random angle of up to `randomness` degrees; with fadeOut the
// distance shrinks linearly to nothing by the end. The eased progress moves along the points.
// Snapping rounds every written component to a whole number.
class ShakePlugin : public TweenPlugin {
public:
    ShakePlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                Vector3 strength, int vibrato, float randomness, bool snapping, bool fadeOut, uint64_t seed);
    void Start() override;
    void Apply(float progress) override;

private:
    Vector3 Offset(long long index) const;
    double Random(long long index, uint64_t salt) const; // in [0, 1)

    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _start;
    Vector3 _strength;
    long long _segments;
    float _randomness; // radians
    bool _snapping, _fadeOut;
    uint64_t _seed;
    float _angle = 0;     // first direction in the xy plane
    float _elevation = 0; // tilt out of the xy plane, used when z has a strength
};

} // namespace engine::tween
