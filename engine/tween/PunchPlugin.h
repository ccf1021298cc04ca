#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::tween {

// Punches a vector toward start + punch and lets it swing back and settle on the start.
//
// offset(p) = punch x w(p) x (1 - p), w(p) = sin(2 pi m p), m = max(1, round(vibrato x duration))
// swings; the swings past the start (w < 0) are scaled by elasticity (0: never passes the start).
class PunchPlugin : public TweenPlugin {
public:
    PunchPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                float duration, int vibrato, float elasticity);
    void Start() override;
    void Apply(float progress) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _start;
    Vector3 _punch;
    int _swings;
    float _elasticity;
};

} // namespace engine::tween
