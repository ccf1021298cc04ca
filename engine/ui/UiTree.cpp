#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ComponentRegistry.h"
#include "engine/world/SortingLayers.h"

namespace engine::ui {
namespace {

struct WalkState {
    float alpha = 1;
    bool raycasts = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void ScreenCorners(const Canvas* canvas, RectTransform* rt, Vector2 out[4], Rect& bounds) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    for (int i = 0; i < 4; ++i) {
        out[i] = canvas->WorldToScreen(c[i]);
    }
    float x0 = out[0].x, x1 = out[0].x, y0 = out[0].y, y1 = out[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, out[i].x);
        x1 = std::max(x1, out[i].x);
        y0 = std::min(y0, out[i].y);
        y1 = std::max(y1, out[i].y);
    }
    bounds = Rect(x0, y0, x1 - x0, y1 - y0);
}

void Emit(const Canvas* canvas, Graphic* g, RectTransform* rt, const WalkState& s, std::vector<UiNode>& out) {
    UiNode node;
    node.graphic = g;
    ScreenCorners(canvas, rt, node.corners, node.bounds);
    node.clipped = s.clipped;
    node.clip = s.clip;
    node.alpha = s.alpha;
    node.raycastable = s.raycasts && g->RaycastTarget();
    out.push_back(node);
}

void Walk(const Canvas* canvas, GameObject* o, WalkState s, std::vector<UiNode>& out) {
    if (!o->ActiveInHierarchy()) {
        return;
    }
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) {
            continue;
        }
        if (g->IgnoreParentGroups()) {
            s.alpha = 1;
            s.raycasts = true;
        }
        s.alpha *= g->Alpha();
        s.raycasts = s.raycasts && g->BlocksRaycasts();
    }
    auto* rt = dynamic_cast<RectTransform*>(o->GetTransform());
    Mask* mask = o->GetComponent<Mask>();
    bool masking = mask && mask->Enabled() && rt;
    if (rt) {
        for (Graphic* g : o->GetComponents<Graphic>()) {
            if (g->Enabled() && !(masking && !mask->ShowMaskGraphic())) {
                Emit(canvas, g, rt, s, out);
            }
        }
    }
    if (masking) {
        Vector2 corners[4];
        Rect bounds;
        ScreenCorners(canvas, rt, corners, bounds);
        s.clip = s.clipped ? Intersect(s.clip, bounds) : bounds;
        s.clipped = true;
    }
    for (Transform* child : o->GetTransform()->Children()) {
        Walk(canvas, child->GetGameObject(), s, out);
    }
}

void Layout(GameObject* o) {
    if (!o->ActiveInHierarchy()) {
        return;
    }
    if (auto* rt = dynamic_cast<RectTransform*>(o->GetTransform())) {
        rt->Sync();
    }
    for (LayoutGroup* g : o->GetComponents<LayoutGroup>()) {
        if (g->Enabled()) {
            g->Apply();
        }
    }
    for (Transform* child : o->GetTransform()->Children()) {
        Layout(child->GetGameObject());
    }
}

} // namespace

std::vector<Canvas*> UiTree::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : world::ComponentRegistry<Canvas>::View()) {
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            roots.push_back(c);
        }
    }
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        bool ca = a->EffectiveCamera() != nullptr, cb = b->EffectiveCamera() != nullptr;
        if (ca != cb) {
            return ca; // camera canvases first, overlays on top
        }
        if (ca) {
            int la = world::SortingLayers::ValueOf(a->SortingLayerName());
            int lb = world::SortingLayers::ValueOf(b->SortingLayerName());
            if (la != lb) {
                return la < lb;
            }
        }
        if (a->SortingOrder() != b->SortingOrder()) {
            return a->SortingOrder() < b->SortingOrder();
        }
        return a->InstanceId() < b->InstanceId();
    });
    return roots;
}

void UiTree::Collect(Canvas* root, std::vector<UiNode>& out) {
    Walk(root, root->GetGameObject(), {}, out);
}

void UiTree::UpdateLayout() {
    for (Canvas* c : RootCanvases()) {
        c->UpdateRootTransform();
        Layout(c->GetGameObject());
    }
}

} // namespace engine::ui
