#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace framework::modules::ui {

// Base of the item views of a recycling scroll view: the data index it shows.
class RecycleScrollItem : public engine::Component {
public:
    int index = 0;

    // Cached when the item wakes; its own rectangle before that.
    engine::ui::RectTransform* Rect() const;

    void Awake() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::RectTransform> _rect;
};

MENAGERIE_TYPE(RecycleScrollItem, "framework::modules::ui::RecycleScrollItem", engine::Component)

} // namespace framework::modules::ui
