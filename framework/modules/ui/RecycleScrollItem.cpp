/*
 * Finds the item's rectangle from its transform and keeps it once awake.
 */
#include "framework/modules/ui/RecycleScrollItem.h"

namespace framework::modules::ui {

engine::ui::RectTransform* RecycleScrollItem::Rect() const {
    if (auto* cached = _rect.Get()) {
        return cached;
    }
    // Gives null when the transform is not a RectTransform; the result is not cached here.
    return dynamic_cast<engine::ui::RectTransform*>(GetTransform());
}

void RecycleScrollItem::Awake() {
    _rect = dynamic_cast<engine::ui::RectTransform*>(GetTransform());
}

void RecycleScrollItem::Reflect(engine::Visitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("index", index);
}

} // namespace framework::modules::ui
