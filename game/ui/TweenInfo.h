#pragma once

#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game::ui {

// One show or hide effect: its running sequence and its tuning.
struct TweenInfo {
    engine::tween::Tween tween;
    float endValue = 1;
    float duration = 0.3f;
    float delay = 0;
    engine::tween::Ease ease = engine::tween::Ease::OutQuad;
};

inline void ReflectFields(engine::Visitor& v, TweenInfo& info) {
    v.Field("endValue", info.endValue);
    v.Field("duration", info.duration);
    v.Field("delay", info.delay);
    engine::tween::Easing::Field(v, "ease", info.ease);
}

} // namespace game::ui
