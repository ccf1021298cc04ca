#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/TextAnchor.h"

namespace engine::ui {

// Places the active children of its rectangle (those not marked to ignore layout) every UI
// update while it is enabled; switched off, it leaves them where they are.
class LayoutGroup : public Component {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& p) { _padding = p; }
    world::TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(world::TextAnchor a) { _childAlignment = a; }

    // Lays the children out now.
    virtual void Apply() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* Self() const { return dynamic_cast<RectTransform*>(GetTransform()); }
    // Puts a child's top-left corner at (x, y) measured from the group's top-left, y downwards.
    static void Place(RectTransform* child, const Rect& parent, float x, float y, float w, float h);

private:
    RectOffset _padding;
    world::TextAnchor _childAlignment = world::TextAnchor::UpperLeft;
};

MENAGERIE_TYPE(LayoutGroup, "engine::ui::LayoutGroup", Component)

} // namespace engine::ui
