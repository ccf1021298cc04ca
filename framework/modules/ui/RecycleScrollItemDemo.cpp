/*
 * Writes a number into the sample item's label, or does nothing when no label is assigned.
 */
#include "framework/modules/ui/RecycleScrollItemDemo.h"

#include <string>

namespace framework::modules::ui {

void RecycleScrollItemDemo::SetIndex(int value) {
    if (auto* label = _label.Get()) {
        label->SetText(std::to_string(value));
    }
}

void RecycleScrollItemDemo::Reflect(engine::Visitor& visitor) {
    RecycleScrollItem::Reflect(visitor);
    visitor.Field("_label", _label);
}

} // namespace framework::modules::ui
