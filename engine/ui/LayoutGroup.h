#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/TextAnchor.h"

namespace engine::ui {

// Places the active children of its rectangle (those not marked to ignore layout) in the UI
// update while it is enabled, whenever something the placement depends on changed: the group's
// size or settings, which children take part and their preferred sizes, or a child moved or
// resized by anything else (it is put back). Switched off, it leaves them where they are.
class LayoutGroup : public Component {
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& p) {
        _padding = p;
        MarkDirty();
    }
    world::TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(world::TextAnchor a) {
        _childAlignment = a;
        MarkDirty();
    }

    // Lays the children out now.
    virtual void Apply() = 0;
    // Lays them out when something changed since the last time; true when it did.
    bool UpdateIfChanged();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;

protected:
    void MarkDirty() { _dirty = true; }
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* Self() const { return dynamic_cast<RectTransform*>(GetTransform()); }
    // Puts a child's top-left corner at (x, y) measured from the group's top-left, y downwards.
    static void Place(RectTransform* child, const Rect& parent, float x, float y, float w, float h);

private:
    // What a child looked like to the group after its last layout.
    struct Seen {
        const Transform* transform;
        const RectTransform* rect; // none for a child that is not a UI rectangle
        bool active;
        bool ignored;
        float preferredWidth, preferredHeight;
        unsigned placement;
    };
    bool Changed() const;
    void Remember();

    RectOffset _padding;
    world::TextAnchor _childAlignment = world::TextAnchor::UpperLeft;
    bool _dirty = true;
    Rect _seenRect;
    std::vector<Seen> _seen;
};

MENAGERIE_TYPE(LayoutGroup, "engine::ui::LayoutGroup", Component)

} // namespace engine::ui
