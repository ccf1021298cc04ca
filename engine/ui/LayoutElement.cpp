#include "engine/ui/LayoutElement.h"

namespace engine::ui {

void LayoutElement::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("ignoreLayout", _ignoreLayout);
    visitor.Field("preferredWidth", _preferredWidth);
    visitor.Field("preferredHeight", _preferredHeight);
}

} // namespace engine::ui
