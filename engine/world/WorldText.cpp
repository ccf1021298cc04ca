/*
 * Keeps each enabled world text in the shared registry and takes it out again when disabled.
 * Reflect passes the base component's fields to the visitor first, then the text, its style and
 * sorting values.
 */
#include "engine/world/WorldText.h"

#include "engine/world/ComponentRegistry.h"

namespace engine::world {

void WorldText::OnEnable() {
    ComponentRegistry<WorldText>::Add(this);
}
void WorldText::OnDisable() {
    ComponentRegistry<WorldText>::Remove(this);
}

void WorldText::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("text", _text);
    visitor.Field("fontSize", _fontSize);
    visitor.Field("color", _color);
    visitor.Field("alignment", _alignment);
    visitor.Field("richText", _richText);
    visitor.Field("bold", _bold);
    visitor.Field("sortingLayerName", _sortingLayerName);
    visitor.Field("sortingOrder", _sortingOrder);
}

} // namespace engine::world
