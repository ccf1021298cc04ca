/*
 * Recomputes the anchors on each Update, so a changed screen size or safe area is picked up
 * without an event. Anchors are fractions of the parent's rectangle, so the result fits only under
 * a parent that fills the screen.
 */
#include "game/ui/SafeArea.h"

#include <algorithm>

#include "engine/ui/Screen.h"

namespace game::ui {

void SafeArea::Update() {
    // The cast is tried once. If the transform is not a RectTransform, the flag still goes up and
    // later updates do nothing.
    if (!hasSetCachedRectTransform) {
        cachedRectTransform = dynamic_cast<engine::ui::RectTransform*>(GetTransform());
        hasSetCachedRectTransform = true;
    }
    engine::ui::RectTransform* rect = cachedRectTransform.Get();
    float width = static_cast<float>(engine::ui::Screen::Width());
    float height = static_cast<float>(engine::ui::Screen::Height());
    if (!rect || width <= 0 || height <= 0) {
        return;
    }
    engine::Rect safe = engine::ui::Screen::SafeArea();
    float minX = 0, maxX = width, minY = 0, maxY = height;
    if (isHorizontal) {
        // The tighter limit wins on each side. With width 1000, a safe area from 50 to 950 and
        // dimension {0.1, 1}, minX is max(50, 100) = 100 and maxX is min(950, 1000) = 950, giving
        // anchors 0.1 and 0.95.
        minX = std::max(safe.x, horizontalDimension.x * width);
        maxX = std::min(safe.x + safe.width, horizontalDimension.y * width);
    }
    if (isVertical) {
        minY = std::max(safe.y, verticalDimension.x * height);
        maxY = std::min(safe.y + safe.height, verticalDimension.y * height);
    }
    rect->SetAnchors({minX / width, minY / height}, {maxX / width, maxY / height});
}

void SafeArea::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("isHorizontal", isHorizontal);
    visitor.Field("horizontalDimension", horizontalDimension);
    visitor.Field("isVertical", isVertical);
    visitor.Field("verticalDimension", verticalDimension);
}

} // namespace game::ui
