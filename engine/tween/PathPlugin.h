#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::tween {

// Follows straight segments from the start through the waypoints at constant speed.
class PathPlugin : public TweenPlugin {
public:
    PathPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               std::vector<Vector3> waypoints);
    void Start() override;
    void Apply(float progress) override;

private:
    std::function<Vector3()> _getter;
    std::function<void(Vector3)> _setter;
    std::vector<Vector3> _waypoints;
    std::vector<Vector3> _points;  // start, then the waypoints
    std::vector<float> _distances; // distance from the start to each point
};

} // namespace engine::tween
