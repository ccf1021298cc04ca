/*
 * Gives the sample's data source access to the label it fills for each list entry.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/modules/ui/RecycleScrollItem.h"

namespace framework::modules::ui {

// The sample's item view: one label with its data.
class RecycleScrollItemDemo : public RecycleScrollItem {
public:
    void SetLabel(engine::ui::Text* label) { _label = label; }
    engine::ui::Text* Label() const { return _label.Get(); }
    // Changes the label's text only; the inherited index, which the scroll view maintains, stays
    // as it was.
    void SetIndex(int value);

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _label;
};

MENAGERIE_TYPE(RecycleScrollItemDemo, "framework::modules::ui::RecycleScrollItemDemo", RecycleScrollItem)

} // namespace framework::modules::ui
