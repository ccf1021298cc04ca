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
    child->SetAnchoredPosition({x + pivot.x * w, -y - (1 - pivot.y) * h});
}

void LayoutGroup::OnEnable() {
    world::ComponentRegistry<LayoutGroup>::Add(this);
}
void LayoutGroup::OnDisable() {
    world::ComponentRegistry<LayoutGroup>::Remove(this);
}

void LayoutGroup::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("padding", _padding);
    visitor.Field("childAlignment", _childAlignment);
}

} // namespace engine::ui
