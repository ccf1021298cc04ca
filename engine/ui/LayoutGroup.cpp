/*
 * Decides when a layout has to be redone and offers derived groups the tools to do it.
 * UpdateIfChanged compares the group and its children with a snapshot, calls the derived Apply if
 * anything differs, then takes a new snapshot. Setters and enabling force the next pass through a
 * dirty flag.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/world/ComponentRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : GetTransform()->Children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !t->GetGameObject()->ActiveSelf()) {
            continue;
        }
        auto* le = LayoutElement::Of(t->GetGameObject());
        if (le && le->IgnoreLayout()) {
            continue;
        }
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform* child, const Rect& parent, float x, float y, float w, float h) {
    // Anchored to the parent's top-left so the values do not depend on the child's old anchors.
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta({w, h});
    Vector2 pivot = child->Pivot();
    (void)parent;
    // The anchored position refers to the pivot, and y is negated because it grows upwards. A
    // child of 100 by 40 with pivot (0.5, 0.5) placed at (10, 20) gets (60, -40).
    child->SetAnchoredPosition({x + pivot.x * w, -y - (1 - pivot.y) * h});
}

// A group without a UI rectangle of its own always counts as changed.
bool LayoutGroup::Changed() const {
    RectTransform* self = Self();
    if (_dirty || !self || !(self->GetRect() == _seenRect)) {
        return true;
    }
    const auto& children = GetTransform()->Children();
    if (children.size() != _seen.size()) {
        return true;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const Seen& seen = _seen[i];
        const Transform* t = children[i];
        // The stored pointer is only compared until it matches, so seen.rect is not used for a
        // child that was replaced. Reordering children also shows up here.
        if (t != seen.transform || t->GetGameObject()->ActiveSelf() != seen.active) {
            return true;
        }
        // For inactive children and those without a UI rectangle, only identity and active state
        // matter.
        if (!seen.rect || !seen.active) {
            continue;
        }
        auto* le = LayoutElement::Of(t->GetGameObject());
        bool ignored = le && le->IgnoreLayout();
        float pw = le ? le->PreferredWidth() : -1, ph = le ? le->PreferredHeight() : -1;
        if (ignored != seen.ignored || pw != seen.preferredWidth || ph != seen.preferredHeight) {
            return true;
        }
        // An ignored child may move freely without causing a new layout.
        if (!ignored && seen.rect->PlacementVersion() != seen.placement) {
            return true;
        }
    }
    return false;
}

void LayoutGroup::Remember() {
    _dirty = false;
    RectTransform* self = Self();
    _seenRect = self ? self->GetRect() : Rect();
    _seen.clear();
    for (Transform* t : GetTransform()->Children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        auto* le = LayoutElement::Of(t->GetGameObject());
        _seen.push_back({t, rt, t->GetGameObject()->ActiveSelf(), le && le->IgnoreLayout(),
                         le ? le->PreferredWidth() : -1, le ? le->PreferredHeight() : -1,
                         rt ? rt->PlacementVersion() : 0});
    }
}

bool LayoutGroup::UpdateIfChanged() {
    if (!Changed()) {
        return false;
    }
    Apply();
    // The snapshot has to follow Apply, so that it holds the placement versions the group's own
    // moves produced. Taken earlier, those moves would look like outside changes on the next
    // check.
    Remember();
    return true;
}

void LayoutGroup::OnEnable() {
    world::ComponentRegistry<LayoutGroup>::Add(this);
    // Whatever happened while the group was disabled went unchecked, so the first update lays out
    // again.
    MarkDirty();
}
void LayoutGroup::OnDisable() {
    world::ComponentRegistry<LayoutGroup>::Remove(this);
}

void LayoutGroup::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("padding", _padding);
    visitor.Field("childAlignment", _childAlignment);
    // Reading writes the fields directly and bypasses the setters that would mark the group dirty.
    if (visitor.IsReading()) {
        MarkDirty();
    }
}

} // namespace engine::ui
