/*
 * Lays children out one after another in a row or a column. Apply maps width and height onto a
 * main axis, along which children follow each other, and a cross axis, so one calculation serves
 * both directions. It first settles the sizes, then shares out or aligns the spare space, and
 * finally hands each rectangle to the base class's Place.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

void LinearLayoutGroup::Apply() {
    RectTransform* self = Self();
    if (!self) {
        return;
    }
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) {
        return;
    }
    Rect r = self->GetRect();
    const RectOffset& pad = Padding();
    float innerW = r.width - pad.Horizontal(), innerH = r.height - pad.Vertical();
    float innerMain = _vertical ? innerH : innerW, innerCross = _vertical ? innerW : innerH;
    bool controlMain = _vertical ? _controlHeight : _controlWidth;
    bool controlCross = _vertical ? _controlWidth : _controlHeight;
    bool expandMain = _vertical ? _expandHeight : _expandWidth;
    bool expandCross = _vertical ? _expandWidth : _expandHeight;
    int axis = _vertical ? 1 : 0;

    size_t n = children.size();
    std::vector<float> main(n), cross(n);
    for (size_t i = 0; i < n; ++i) {
        Vector2 size = children[i]->Size();
        auto* le = LayoutElement::Of(children[i]->GetGameObject());
        // A preferred size counts only when it is zero or more; a negative one leaves the current
        // size in force for that axis.
        Vector2 preferred = size;
        if (le) {
            if (le->PreferredWidth() >= 0) {
                preferred.x = le->PreferredWidth();
            }
            if (le->PreferredHeight() >= 0) {
                preferred.y = le->PreferredHeight();
            }
        }
        main[i] = axis == 1 ? (controlMain ? preferred.y : size.y) : (controlMain ? preferred.x : size.x);
        cross[i] = axis == 1 ? (controlCross ? preferred.x : size.x) : (controlCross ? preferred.y : size.y);
        // Stretching across needs both flags; expansion alone does not change the cross size.
        if (controlCross && expandCross) {
            cross[i] = innerCross;
        }
    }
    // The early return for an empty list keeps n - 1 from wrapping around, as n is unsigned.
    float used = _spacing * static_cast<float>(n - 1);
    for (float m : main) {
        used += m;
    }
    float spare = innerMain - used;
    std::vector<float> slot(main);
    // Spare space is split evenly. With 200 inside, two children of 50 and a spacing of 20, 80 is
    // spare and each slot becomes 90. Controlled children grow to 90; others stay at 50 inside
    // their slot. When the children do not fit, nothing is shrunk.
    if (expandMain && spare > 0) {
        for (size_t i = 0; i < n; ++i) {
            slot[i] += spare / static_cast<float>(n);
            if (controlMain) {
                main[i] = slot[i];
            }
        }
        // The slots now fill the whole length, so the row as a whole must not be shifted by the
        // alignment below.
        spare = 0;
    }
    world::TextAnchor a = ChildAlignment();
    float alignMain = _vertical ? world::AnchorY(a) : world::AnchorX(a);
    float alignCross = _vertical ? world::AnchorX(a) : world::AnchorY(a);
    float pos = (_vertical ? pad.top : pad.left) + spare * alignMain;
    for (size_t i = 0; i < n; ++i) {
        // Inside a widened slot the child sits by the alignment too.
        float inSlot = (slot[i] - main[i]) * alignMain;
        float crossPos = (_vertical ? pad.left : pad.top) + (innerCross - cross[i]) * alignCross;
        if (_vertical) {
            Place(children[i], r, crossPos, pos + inSlot, cross[i], main[i]);
        } else {
            Place(children[i], r, pos + inSlot, crossPos, main[i], cross[i]);
        }
        // Advances by the slot, not by the child's size: in the example above, the second slot
        // starts 90 + 20 = 110 after the first.
        pos += slot[i] + _spacing;
    }
}

void LinearLayoutGroup::Reflect(Visitor& visitor) {
    // When reading, the base call marks the group dirty, which covers the fields below as well.
    LayoutGroup::Reflect(visitor);
    visitor.Field("spacing", _spacing);
    visitor.Field("childControlWidth", _controlWidth);
    visitor.Field("childControlHeight", _controlHeight);
    visitor.Field("childForceExpandWidth", _expandWidth);
    visitor.Field("childForceExpandHeight", _expandHeight);
}

} // namespace engine::ui
