/*
 * Ties a graphic to its rectangle and root canvas, and keeps it in the component registry while it
 * is enabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/world/ComponentRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::GetRectTransform() const {
    // Null when the object has a plain transform.
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    // The nearest canvas may be nested, so go on to its root.
    Canvas* c = GetComponentInParent<Canvas>();
    return c ? c->RootCanvas() : nullptr;
}

void Graphic::OnEnable() {
    world::ComponentRegistry<Graphic>::Add(this);
}
void Graphic::OnDisable() {
    world::ComponentRegistry<Graphic>::Remove(this);
}

void Graphic::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("color", _color);
    visitor.Field("raycastTarget", _raycastTarget);
}

} // namespace engine::ui
