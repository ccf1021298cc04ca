/*
 * Blends the screen's width and height ratios in log2 space and describes the settings for
 * reflection.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/world/Screen.h"

namespace engine::ui {

float CanvasScaler::ScaleFactor() const {
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) {
        return 1;
    }
    // Twice the width and half the height give 1 and -1; match 0.5 blends them to 0, factor 1.
    float lw = std::log2(world::Screen::Width() / _referenceResolution.x);
    float lh = std::log2(world::Screen::Height() / _referenceResolution.y);
    float m = Mathf::Clamp01(_match);
    return std::pow(2.0f, lw + (lh - lw) * m);
}

void CanvasScaler::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("referenceResolution", _referenceResolution);
    visitor.Field("matchWidthOrHeight", _match);
}

} // namespace engine::ui
