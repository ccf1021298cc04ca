#pragma once

#include <functional>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace game::ui {

// The pop-in and pop-out of the alert and confirm popups.
class PopupEffect {
public:
    struct Settings {
        float normalSizeScale = 1;
        float smallSizeScale = 0.6f;
        float timeToPlay = 0.25f;
        float shakeScaleStrength = 0.1f;
    };

    // From small and transparent to normal size and opaque, then a fading scale shake.
    static void PlayShow(engine::Transform* target, engine::ui::CanvasGroup* group, const Settings& settings);
    // Back to small and transparent; onEnd runs when the scale has ended.
    static void PlayHide(engine::Transform* target, engine::ui::CanvasGroup* group, const Settings& settings,
                         std::function<void()> onEnd);
    // Stops both without running their callbacks.
    static void Stop(engine::Transform* target, engine::ui::CanvasGroup* group);
};

} // namespace game::ui
