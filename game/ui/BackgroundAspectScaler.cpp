/*
 * Computes a background scale from the width-to-height ratio of the root canvas, or of the screen
 * where no canvas gives a size, and applies it on waking. The same ratio decides whether the
 * tablet flag is set.
 */
#include "game/ui/BackgroundAspectScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/IIpadDeviceHolder.h"

namespace game::ui {

// The height factor works out to 1 at or above the base ratio and to base over ratio below it.
// With the defaults, ratio 2.8 gives about (1.62, 1) and ratio 1.778 about (1.35, 1.31). The ratio
// must be above zero.
engine::Vector3 BackgroundAspectScaler::ScaleFor(float ratio) const {
    float relative = ratio / _baseRatio;
    float x = ratio > _baseRatio ? _baseScale * relative : _baseScale;
    float y = x / (relative * _baseScale);
    return {x, y, 1};
}

void BackgroundAspectScaler::Awake() {
    float width = 0, height = 0;
    if (auto* canvas = GetComponentInParent<engine::ui::Canvas>()) {
        if (auto* root = canvas->RootCanvas()) {
            root->UpdateRootTransform();
            engine::Vector2 size = root->GetRectTransform()->Size();
            width = size.x;
            height = size.y;
        }
    }
    if (width <= 0 || height <= 0) { // not under a canvas: the screen itself
        width = static_cast<float>(engine::ui::Screen::Width());
        height = static_cast<float>(engine::ui::Screen::Height());
    }
    if (width <= 0 || height <= 0) {
        return;
    }
    float ratio = width / height;
    GetTransform()->SetLocalScale(ScaleFor(ratio));
    // A 4:3 screen (1.33) passes, a 16:9 one (1.78) does not.
    if (ratio <= TabletRatio) {
        if (auto* holder = framework::core::ServiceLocator::Get<IIpadDeviceHolder>("default")) {
            holder->SetIpadDevice();
        }
    }
}

void BackgroundAspectScaler::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_baseRatio", _baseRatio);
    visitor.Field("_baseScale", _baseScale);
}

} // namespace game::ui
