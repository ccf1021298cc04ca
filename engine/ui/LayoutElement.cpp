/*
 * Keeps enabled elements in a registry, so a layout group can find the one belonging to a child by
 * object.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/world/ComponentRegistry.h"

namespace engine::ui {

void LayoutElement::OnEnable() {
    world::ComponentRegistry<LayoutElement>::Add(this);
}
void LayoutElement::OnDisable() {
    world::ComponentRegistry<LayoutElement>::Remove(this);
}

// Searches the registry in order and returns the first match, so the cost grows with the number of
// enabled elements.
LayoutElement* LayoutElement::Of(const GameObject* object) {
    for (LayoutElement* e : world::ComponentRegistry<LayoutElement>::View()) {
        if (e->GetGameObject() == object) {
            return e;
        }
    }
    return nullptr;
}

void LayoutElement::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("ignoreLayout", _ignoreLayout);
    visitor.Field("preferredWidth", _preferredWidth);
    visitor.Field("preferredHeight", _preferredHeight);
}

} // namespace engine::ui
