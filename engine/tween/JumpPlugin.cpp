/*
 * Adds parabolic hops to a straight move; Start must run before Apply, as it records the starting
 * point.
 */
#include "engine/tween/JumpPlugin.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

JumpPlugin::JumpPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                       float power, int jumps)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _power(power),
      _jumps(std::max(1, jumps)) {}

void JumpPlugin::Start() {
    _start = _getter();
}

void JumpPlugin::Apply(float progress) {
    Vector3 p = _start + (_end - _start) * progress;
    // Only the hops use clamped progress, so an overshooting ease still carries the travel past
    // the end.
    float s = std::clamp(progress, 0.0f, 1.0f);
    float u = s * static_cast<float>(_jumps);
    float f = s >= 1 ? 0.0f : u - std::floor(u);
    // 4f(1 - f) peaks at 1 when f = 0.5: with two jumps, progress 0.25 is the top of the first.
    p.y += _power * 4 * f * (1 - f);
    _setter(p);
}

} // namespace engine::tween
