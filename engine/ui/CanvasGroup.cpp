/*
 * Answers how the enabled canvas groups on an object and its ancestors affect it. Each query
 * climbs from the object through Walk and folds in the groups it meets; a group is seen only
 * between OnEnable and OnDisable, which keep the registry.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/world/ComponentRegistry.h"

#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {
template <class F> void Walk(const GameObject* object, F&& f) {
    // Most screens have few groups: walk those instead of every component up the tree.
    if (world::ComponentRegistry<CanvasGroup>::View().empty()) {
        return;
    }
    for (const GameObject* o = object; o; o = o->Parent()) {
        for (CanvasGroup* g : world::ComponentRegistry<CanvasGroup>::View()) {
            if (g->GetGameObject() != o) {
                continue;
            }
            if (!f(g)) {
                return;
            }
            // Tested after the visitor, so a group that ignores its parents still counts itself:
            // alpha 0.5 under a parent of 0.5 gives 0.25, but 0.5 when the lower group ignores
            // parents.
            if (g->IgnoreParentGroups()) {
                return;
            }
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    Walk(object, [&](CanvasGroup* g) {
        a *= g->Alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool ok = true;
    // The assignment's value is also the visitor's answer, so the first group that forbids
    // interaction ends the walk.
    Walk(object, [&](CanvasGroup* g) { return ok = g->Interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool ok = true;
    Walk(object, [&](CanvasGroup* g) { return ok = g->BlocksRaycasts(); });
    return ok;
}

void CanvasGroup::OnEnable() {
    world::ComponentRegistry<CanvasGroup>::Add(this);
}
void CanvasGroup::OnDisable() {
    world::ComponentRegistry<CanvasGroup>::Remove(this);
}

void CanvasGroup::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("alpha", _alpha);
    visitor.Field("interactable", _interactable);
    visitor.Field("blocksRaycasts", _blocksRaycasts);
    visitor.Field("ignoreParentGroups", _ignoreParentGroups);
}

} // namespace engine::ui
