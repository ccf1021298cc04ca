#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::tween {

// Moves from the start to the end while hopping `jumps` parabolic arcs of height `power` along +y.
// The eased progress drives both the travel and the arcs, so an ease reshapes the whole hop.
class JumpPlugin : public TweenPlugin {
public:
    JumpPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float power,
               int jumps);
    void Start() override;
    void Apply(float progress) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    Vector3 _start, _end;
    float _power;
    int _jumps;
};

} // namespace engine::tween
