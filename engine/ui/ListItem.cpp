/*
 * Casts the transform on each request, giving null for a plain Transform, and reflects the
 * template name.
 */
#include "engine/ui/ListItem.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* ListItem::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void ListItem::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("templateName", _templateName);
}

} // namespace engine::ui
