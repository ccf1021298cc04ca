/*
 * Turns canvas hierarchies into a flat list of drawable nodes in screen pixels, and does the
 * mapping math behind them. Collect composes the transforms from the scene root down to a canvas,
 * then Walk descends from there, carrying mapping, fade and clip. Which components an object has
 * comes from a cache shared by all calls. Collect does not run UpdateLayout, so a caller that
 * wants current positions calls that first.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ComponentRegistry.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SortingLayers.h"

namespace engine::ui {
namespace {

// What an object hands down to its children. Walk takes it by value, so a group or mask changes
// its own subtree and not its siblings.
struct WalkState {
    float alpha = 1;
    bool raycasts = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a zero size, not a negative one: x from 0 to 10 against 20
    // to 30 gives x0 = 20, x1 = 10, width 0.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void Place(UiNode& node, const UiAffine& toScreen, const Rect& r) {
    node.rect = r;
    node.toScreen = toScreen;
    node.corners[0] = toScreen.Apply(r.x, r.y);
    node.corners[1] = toScreen.Apply(r.x, r.y + r.height);
    node.corners[2] = toScreen.Apply(r.x + r.width, r.y + r.height);
    node.corners[3] = toScreen.Apply(r.x + r.width, r.y);
    float x0 = node.corners[0].x, x1 = x0, y0 = node.corners[0].y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, node.corners[i].x);
        x1 = std::max(x1, node.corners[i].x);
        y0 = std::min(y0, node.corners[i].y);
        y1 = std::max(y1, node.corners[i].y);
    }
    node.bounds = Rect(x0, y0, x1 - x0, y1 - y0);
}

// What the walk needs of one object, gathered from the registries of enabled components, so
// the walk itself does not search every object's components.
struct ObjectInfo {
    RectTransform* rect = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    std::vector<world::ParticleEffect*> particles;
    Mask* mask = nullptr;
};

struct InfoCache {
    unsigned versions[4] = {~0u, ~0u, ~0u, ~0u};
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

// Returns the cached lookup while all four registry versions stand still. It holds raw pointers,
// so it relies on a version changing whenever a component enters or leaves its registry. Values
// such as alpha are not cached; Walk reads them fresh.
const std::unordered_map<const GameObject*, ObjectInfo>& Infos() {
    InfoCache& c = Cache();
    unsigned v[4] = {world::ComponentRegistry<Graphic>::Version(),
                     world::ComponentRegistry<CanvasGroup>::Version(),
                     world::ComponentRegistry<Mask>::Version(),
                     world::ComponentRegistry<world::ParticleEffect>::Version()};
    if (std::equal(v, v + 4, c.versions)) {
        return c.objects;
    }
    std::copy(v, v + 4, c.versions);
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
    for (world::ParticleEffect* p : world::ComponentRegistry<world::ParticleEffect>::View()) {
        c.objects[p->GetGameObject()].particles.push_back(p);
    }
    // The registry's order need not be the order of the components on the object, which decides
    // the drawing order.
    for (auto& [object, info] : c.objects) {
        if (info.graphics.size() > 1) {
            std::sort(info.graphics.begin(), info.graphics.end(),
                      [](Graphic* a, Graphic* b) { return ComponentIndex(a) < ComponentIndex(b); });
        }
    }
    return c.objects;
}

UiAffine Local(const UiAffine& parent, Transform* t) {
    if (auto* rt = dynamic_cast<RectTransform*>(t)) {
        rt->Sync(); // the local position follows the anchors
    }
    return parent.Then(t->LocalPosition(), t->LocalEulerAngles(), t->LocalScale());
}

void Walk(const std::unordered_map<const GameObject*, ObjectInfo>& infos, GameObject* o,
          const UiAffine& toScreen, WalkState s, std::vector<UiNode>& out) {
    if (!o->ActiveInHierarchy()) {
        return;
    }
    auto it = infos.find(o);
    if (it != infos.end()) {
        const ObjectInfo& info = it->second;
        for (CanvasGroup* g : info.groups) {
            // A group that ignores its parents starts again from 1 before applying its own value:
            // under a parent at 0.5, alpha 0.8 gives 0.4, or 0.8 when ignoring. The clip is not
            // reset.
            if (g->IgnoreParentGroups()) {
                s.alpha = 1;
                s.raycasts = true;
            }
            s.alpha *= g->Alpha();
            s.raycasts = s.raycasts && g->BlocksRaycasts();
        }
        bool masking = info.mask && info.rect;
        Rect r = info.rect ? info.rect->GetRect() : Rect();
        auto emit = [&]() -> UiNode& {
            UiNode& node = out.emplace_back();
            Place(node, toScreen, r);
            node.clipped = s.clipped;
            node.clip = s.clip;
            node.alpha = s.alpha;
            return node;
        };
        // A mask with its graphic hidden emits no graphic nodes but still clips its children.
        if (info.rect && !(masking && !info.mask->ShowMaskGraphic())) {
            for (Graphic* g : info.graphics) {
                UiNode& node = emit();
                node.graphic = g;
                node.raycastable = s.raycasts && g->RaycastTarget();
            }
        }
        for (world::ParticleEffect* p : info.particles) {
            emit().particles = p;
        }
        if (masking) {
            // Set after the object's own nodes, so a mask does not clip itself. The clip is the
            // upright box around the mask: one turned 45 degrees also lets through what lies in
            // the corners of that box.
            UiNode maskNode;
            Place(maskNode, toScreen, r);
            s.clip = s.clipped ? Intersect(s.clip, maskNode.bounds) : maskNode.bounds;
            s.clipped = true;
        }
    }
    for (Transform* child : o->GetTransform()->Children()) {
        // Walk's own test of the whole hierarchy matters for the first object, whose parents were
        // not walked; here the child's own flag is enough.
        if (child->GetGameObject()->ActiveSelf()) {
            Walk(infos, child->GetGameObject(), Local(toScreen, child), s, out);
        }
    }
}

// World space to screen pixels for a canvas (depth ignored: cameras are orthographic).
UiAffine ScreenOf(const Canvas* canvas) {
    // Three probes fix the mapping: with the origin at (400, 300) and (1, 0, 0) at (500, 300), the
    // x column is (100, 0) and the offset (400, 300).
    Vector2 o = canvas->WorldToScreen({0, 0, 0}), x = canvas->WorldToScreen({1, 0, 0}),
            y = canvas->WorldToScreen({0, 1, 0});
    UiAffine a;
    a.m[0][0] = x.x - o.x;
    a.m[1][0] = x.y - o.y;
    a.m[0][1] = y.x - o.x;
    a.m[1][1] = y.y - o.y;
    a.m[0][2] = a.m[1][2] = 0;
    a.t[0] = o.x;
    a.t[1] = o.y;
    return a;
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
    // Sorts back to front. Sorting layers count only between two camera canvases; the instance id
    // settles ties.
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

// Appends to `out` without clearing it. Canvas groups and masks above the canvas have no effect,
// as the walk starts at the canvas with a fresh state.
void UiTree::Collect(Canvas* root, std::vector<UiNode>& out) {
    std::vector<Transform*> chain;
    for (Transform* t = root->GetTransform(); t; t = t->Parent()) {
        chain.push_back(t);
    }
    UiAffine toScreen = ScreenOf(root);
    // The chain was gathered from the canvas up, but parents have to be applied first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        toScreen = Local(toScreen, *it);
    }
    Walk(Infos(), root->GetGameObject(), toScreen, {}, out);
}

// Solves the 2x2 part by Cramer's rule. With m = diag(2, 4), t = (10, 20) and screen (14, 28): det
// = 8, dx = 4, dy = 8, giving (16 / 8, 16 / 8) = (2, 2). On false `local` is left untouched.
bool UiAffine::Invert(Vector2 screen, Vector2& local) const {
    float det = Determinant();
    if (EdgeOn()) {
        return false;
    }
    float dx = screen.x - t[0], dy = screen.y - t[1];
    local = {(m[1][1] * dx - m[0][1] * dy) / det, (m[0][0] * dy - m[1][0] * dx) / det};
    return true;
}

UiAffine UiAffine::Then(const Vector3& p, const Vector3& e, const Vector3& s) const {
    // The child's rotation and scale as three columns.
    Vector3 cx, cy, cz;
    // A turn about z alone needs no third axis. With e.z at 0 the off-diagonal terms stay exactly
    // 0, which AxisAligned tests for.
    if (e.x == 0 && e.y == 0) {
        float r = e.z * Mathf::Deg2Rad;
        float c = e.z == 0 ? 1 : std::cos(r), sn = e.z == 0 ? 0 : std::sin(r);
        cx = {c * s.x, sn * s.x, 0};
        cy = {-sn * s.y, c * s.y, 0};
        cz = {0, 0, s.z};
    } else {
        cx = Transform::Rotate({s.x, 0, 0}, e);
        cy = Transform::Rotate({0, s.y, 0}, e);
        cz = Transform::Rotate({0, 0, s.z}, e);
    }
    UiAffine out;
    for (int row = 0; row < 2; ++row) {
        const float* r = m[row];
        out.m[row][0] = r[0] * cx.x + r[1] * cx.y + r[2] * cx.z;
        out.m[row][1] = r[0] * cy.x + r[1] * cy.y + r[2] * cy.z;
        // The z column is kept though the screen has no depth: under a parent turned about x or y,
        // a child's z offset moves it on screen.
        out.m[row][2] = r[0] * cz.x + r[1] * cz.y + r[2] * cz.z;
        out.t[row] = r[0] * p.x + r[1] * p.y + r[2] * p.z + t[row];
    }
    return out;
}

bool UiNode::Contains(Vector2 p) const {
    if (!bounds.Contains(p) || (clipped && !clip.Contains(p))) {
        return false;
    }
    // Tested before AxisAligned, which a collapsed mapping can also satisfy.
    if (toScreen.EdgeOn()) {
        return false;
    }
    // Unturned, the bounds are the rectangle itself, so the first test settled it. Turned, they
    // are larger: a 10 by 10 square at 45 degrees has bounds about 14 wide, so the point is taken
    // back to local space.
    if (toScreen.AxisAligned()) {
        return true;
    }
    Vector2 local;
    return toScreen.Invert(p, local) && rect.Contains(local);
}

void UiTree::UpdateLayout() {
    for (Canvas* c : RootCanvases()) {
        c->UpdateRootTransform();
    }
    // Outer groups first, so inner ones see the sizes the outer ones gave them.
    auto groups = world::ComponentRegistry<LayoutGroup>::Snapshot();
    if (groups.size() > 1) {
        // Depths are computed once per group, as each walks the parent chain; the stable sort
        // keeps groups of equal depth in their given order.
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
            g->UpdateIfChanged();
        }
    }
}

} // namespace engine::ui
