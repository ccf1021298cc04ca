#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Tweens of any value through a getter and a setter: fades (canvas groups, images, texts, sprites,
// audio volume), colours, fill amounts, font sizes... The start is what the getter gives when the
// tween starts. `target` (may be none) is what kill-by-target matches and what must stay alive:
// once it is destroyed the tween is killed silently and the setter is never called again.
Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
Tween To(Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
         float duration);
Tween To(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
         float duration);
Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration);

// Calls `callback` once after `seconds` (scaled time unless SetUpdate(true)). It has no target.
Tween DelayedCall(float seconds, std::function<void()> callback);

} // namespace engine::tween
