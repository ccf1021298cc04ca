/*
 * Keeps each mask in the per-type component registry from OnEnable until OnDisable, and reflects
 * its one setting.
 */
#include "engine/ui/Mask.h"

#include "engine/world/ComponentRegistry.h"

namespace engine::ui {

void Mask::OnEnable() {
    world::ComponentRegistry<Mask>::Add(this);
}
void Mask::OnDisable() {
    world::ComponentRegistry<Mask>::Remove(this);
}

void Mask::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("showMaskGraphic", _showMaskGraphic);
}

} // namespace engine::ui
