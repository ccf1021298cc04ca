/*
 * Start captures the resting value and Apply adds a fading sine of the punch to it, so no write
 * builds on the one before.
 */
#include "engine/tween/PunchPlugin.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

PunchPlugin::PunchPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                         float duration, int vibrato, float elasticity)
    : _getter(std::move(getter)), _setter(std::move(setter)), _punch(punch),
      _swings(static_cast<int>(std::max(1L, std::lround(std::max(0.0f, vibrato * duration))))),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchPlugin::Start() {
    _start = _getter();
}

void PunchPlugin::Apply(float progress) {
    float s = std::clamp(progress, 0.0f, 1.0f);
    float w = std::sin(2 * Mathf::PI * static_cast<float>(_swings) * s);
    if (w < 0) {
        w *= _elasticity;
    }
    // With one swing, progress 0.25 has w = 1 and lands at 0.75 of the punch; at 1 the offset is
    // zero.
    _setter(_start + _punch * (w * (1 - s)));
}

} // namespace engine::tween
