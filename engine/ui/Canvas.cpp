/*
 * Fits a root canvas to the screen and converts between its world points and screen pixels. Both
 * depend on EffectiveCamera: with a usable camera the canvas is placed in that camera's world
 * units, otherwise one world unit is one pixel. Enabling adds the canvas to a registry and
 * disabling takes it out again.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ComponentRegistry.h"
#include "engine/world/Screen.h"

namespace engine::ui {

bool Canvas::IsRootCanvas() const {
    GameObject* p = GetGameObject()->Parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // The climb does not stop at the first canvas found, so the outermost one wins.
    for (GameObject* o = GetGameObject()->Parent(); o; o = o->Parent()) {
        if (auto* c = o->GetComponent<Canvas>()) {
            root = c;
        }
    }
    return root;
}

float Canvas::ScaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1.0f;
}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

world::Camera* Canvas::EffectiveCamera() const {
    if (_renderMode != RenderMode::ScreenSpaceCamera) {
        return nullptr;
    }
    world::Camera* c = _worldCamera.Get();
    // A missing or inactive camera gives null, so a camera canvas then falls back to overlay
    // placement.
    return c && c->IsActiveAndEnabled() ? c : nullptr;
}

Vector2 Canvas::WorldToScreen(const Vector3& world) const {
    if (world::Camera* cam = EffectiveCamera()) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    return {world.x, world.y};
}

Vector3 Canvas::ScreenToWorld(const Vector2& screen) const {
    if (world::Camera* cam = EffectiveCamera()) {
        Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, _planeDistance});
        return w;
    }
    return {screen.x, screen.y, 0};
}

void Canvas::UpdateRootTransform() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !IsRootCanvas()) {
        return;
    }
    float w = static_cast<float>(world::Screen::Width()), h = static_cast<float>(world::Screen::Height());
    float s = ScaleFactor();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // The size is divided by the scale applied below: at 1920x1080 and a factor of 2 the rectangle
    // is 960x540, and an overlay's local scale of 2 brings it back to 1920x1080 pixels.
    rt->SetSizeDelta({w / s, h / s});
    rt->SetLocalEulerAngles({0, 0, 0});
    if (world::Camera* cam = EffectiveCamera()) {
        // At 0.01 units per pixel and a factor of 2, the scale is 0.02, so a width of 960 spans
        // 19.2 world units, or 1920 pixels.
        float unit = cam->UnitsPerPixel() * s;
        rt->SetLocalScale({unit, unit, unit});
        Vector3 c = cam->GetTransform()->Position();
        rt->SetPosition({c.x, c.y, c.z + _planeDistance});
    } else {
        rt->SetLocalScale({s, s, 1});
        // Centring at half the screen puts the bottom-left corner at the origin, which lets
        // WorldToScreen pass overlay points through unchanged.
        rt->SetPosition({w / 2, h / 2, 0});
    }
    rt->Sync();
}

void Canvas::OnEnable() {
    world::ComponentRegistry<Canvas>::Add(this);
    UpdateRootTransform();
}

void Canvas::OnDisable() {
    world::ComponentRegistry<Canvas>::Remove(this);
}

void Canvas::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("renderMode", _renderMode);
    visitor.Field("worldCamera", _worldCamera);
    visitor.Field("planeDistance", _planeDistance);
    visitor.Field("sortingOrder", _sortingOrder);
    visitor.Field("sortingLayerName", _sortingLayerName);
    visitor.Field("blocksRaycasts", _blocksRaycasts);
}

} // namespace engine::ui
