/*
 * Start samples the current value, joins the waypoints to it and builds a table of running
 * distances; Apply turns progress into a distance along that line and writes the point found
 * there. Until Start has run, Apply writes nothing.
 */
#include "engine/tween/PathPlugin.h"

#include <algorithm>

namespace engine::tween {

PathPlugin::PathPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       std::vector<Vector3> waypoints)
    : _getter(std::move(getter)), _setter(std::move(setter)), _waypoints(std::move(waypoints)) {}

void PathPlugin::Start() {
    _points.clear();
    _points.push_back(_getter());
    _points.insert(_points.end(), _waypoints.begin(), _waypoints.end());
    _distances.assign(1, 0.0f);
    for (size_t i = 1; i < _points.size(); ++i) {
        _distances.push_back(_distances.back() + Vector3::Distance(_points[i - 1], _points[i]));
    }
}

void PathPlugin::Apply(float progress) {
    if (_points.empty()) {
        return;
    }
    float total = _distances.back();
    float s = std::clamp(progress, 0.0f, 1.0f);
    if (total <= 0 || s >= 1) {
        _setter(_points.back());
        return;
    }
    float d = s * total;
    // Points at 0, 3 and 4 on one axis give distances 0, 3, 4; progress 0.5 is d = 2, so i stays 1
    // and f is 2/3.
    size_t i = 1;
    while (i + 1 < _points.size() && _distances[i] < d) {
        ++i;
    }
    float segment = _distances[i] - _distances[i - 1];
    float f = segment > 0 ? (d - _distances[i - 1]) / segment : 1.0f;
    _setter(Vector3::Lerp(_points[i - 1], _points[i], std::clamp(f, 0.0f, 1.0f)));
}

} // namespace engine::tween
