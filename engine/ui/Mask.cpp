#include "engine/ui/Mask.h"

namespace engine::ui {

void Mask::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("showMaskGraphic", _showMaskGraphic);
}

} // namespace engine::ui
