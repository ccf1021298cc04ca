#include "engine/ui/UiTree.h"

#include <algorithm>
#include <unordered_map>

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

// What the walk needs of one object, gathered from the registries of enabled components, so
// the walk itself does not search every object's components.
struct ObjectInfo {
    RectTransform* rect = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    Mask* mask = nullptr;
};

struct InfoCache {
    unsigned versions[3] = {~0u, ~0u, ~0u};
    std::unordered_map<const GameObject*, ObjectInfo> objects;
};

InfoCache& Cache() {
    static InfoCache cache;
    return cache;
}

int ComponentIndex(const Component* c) {
    const auto& all = c->GetGameObject()->Components();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].get() == c) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

const std::unordered_map<const GameObject*, ObjectInfo>& Infos() {
    InfoCache& c = Cache();
    unsigned v[3] = {world::ComponentRegistry<Graphic>::Version(),
                     world::ComponentRegistry<CanvasGroup>::Version(),
                     world::ComponentRegistry<Mask>::Version()};
    if (v[0] == c.versions[0] && v[1] == c.versions[1] && v[2] == c.versions[2]) {
        return c.objects;
    }
    std::copy(v, v + 3, c.versions);
    c.objects.clear();
    for (Graphic* g : world::ComponentRegistry<Graphic>::View()) {
        ObjectInfo& info = c.objects[g->GetGameObject()];
        info.rect = g->GetRectTransform();
        info.graphics.push_back(g);
    }
    for (CanvasGroup* g : world::ComponentRegistry<CanvasGroup>::View()) {
        c.objects[g->GetGameObject()].groups.push_back(g);
    }
    for (Mask* m : world::ComponentRegistry<Mask>::View()) {
        ObjectInfo& info = c.objects[m->GetGameObject()];
        info.mask = m;
        info.rect = dynamic_cast<RectTransform*>(m->GetTransform());
    }
    for (auto& [object, info] : c.objects) {
        if (info.graphics.size() > 1) {
            std::sort(info.graphics.begin(), info.graphics.end(),
                      [](Graphic* a, Graphic* b) { return ComponentIndex(a) < ComponentIndex(b); });
        }
    }
    return c.objects;
}

void Walk(const Canvas* canvas, const std::unordered_map<const GameObject*, ObjectInfo>& infos, GameObject* o,
          WalkState s, std::vector<UiNode>& out) {
    if (!o->ActiveInHierarchy()) {
        return;
    }
    auto it = infos.find(o);
    if (it != infos.end()) {
        const ObjectInfo& info = it->second;
        for (CanvasGroup* g : info.groups) {
            if (g->IgnoreParentGroups()) {
                s.alpha = 1;
                s.raycasts = true;
            }
            s.alpha *= g->Alpha();
            s.raycasts = s.raycasts && g->BlocksRaycasts();
        }
        bool masking = info.mask && info.rect;
        if (info.rect && !(masking && !info.mask->ShowMaskGraphic())) {
            for (Graphic* g : info.graphics) {
                Emit(canvas, g, info.rect, s, out);
            }
        }
        if (masking) {
            Vector2 corners[4];
            Rect bounds;
            ScreenCorners(canvas, info.rect, corners, bounds);
            s.clip = s.clipped ? Intersect(s.clip, bounds) : bounds;
            s.clipped = true;
        }
    }
    for (Transform* child : o->GetTransform()->Children()) {
        Walk(canvas, infos, child->GetGameObject(), s, out);
    }
}

int Depth(const GameObject* o) {
    int d = 0;
    for (const GameObject* p = o->Parent(); p; p = p->Parent()) {
        ++d;
    }
    return d;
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
    Walk(root, Infos(), root->GetGameObject(), {}, out);
}

void UiTree::UpdateLayout() {
    for (Canvas* c : RootCanvases()) {
        c->UpdateRootTransform();
    }
    // Outer groups first, so inner ones see the sizes the outer ones gave them.
    auto groups = world::ComponentRegistry<LayoutGroup>::Snapshot();
    if (groups.size() > 1) {
        std::vector<std::pair<int, LayoutGroup*>> byDepth;
        for (LayoutGroup* g : groups) {
            byDepth.emplace_back(Depth(g->GetGameObject()), g);
        }
        std::stable_sort(byDepth.begin(), byDepth.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < byDepth.size(); ++i) {
            groups[i] = byDepth[i].second;
        }
    }
    for (LayoutGroup* g : groups) {
        if (g->IsActiveAndEnabled()) {
            g->Apply();
        }
    }
}

} // namespace engine::ui
