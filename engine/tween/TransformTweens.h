#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// Shortcuts for transforms. Each tween targets the transform itself (not a component beside it), so
// TweenManager::Kill(transform) reaches it. A null transform gives an empty handle.

// World and local position; the single-axis forms leave the other axes as they are at each frame.
Tween Move(Transform* transform, Vector3 end, float duration);
Tween MoveX(Transform* transform, float end, float duration);
Tween MoveY(Transform* transform, float end, float duration);
Tween MoveZ(Transform* transform, float end, float duration);
Tween LocalMove(Transform* transform, Vector3 end, float duration);
Tween LocalMoveX(Transform* transform, float end, float duration);
Tween LocalMoveY(Transform* transform, float end, float duration);
Tween LocalMoveZ(Transform* transform, float end, float duration);

// Local scale.
Tween Scale(Transform* transform, Vector3 end, float duration);
Tween Scale(Transform* transform, float end, float duration);

// Euler angles in degrees, interpolated component by component.
Tween Rotate(Transform* transform, Vector3 endEuler, float duration);
Tween LocalRotate(Transform* transform, Vector3 endEuler, float duration);

// Hops to the end in `jumps` arcs of height `power` (world or local position).
Tween Jump(Transform* transform, Vector3 end, float power, int jumps, float duration);
Tween LocalJump(Transform* transform, Vector3 end, float power, int jumps, float duration);

// Straight segments through the waypoints (local position), at constant speed.
Tween LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration);

// Shakes of the local position and the local scale; they end where they started. See ShakePlugin.
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

// Punches of the local position and the local scale; they settle where they started. See PunchPlugin.
Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

} // namespace engine::tween
