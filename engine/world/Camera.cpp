/*
 * Picks the main camera and converts points between world, viewport and screen space. The viewport
 * is the hub: world-to-screen and screen-to-world are each composed of two steps through it, so
 * the projection itself lives in one pair of inverse methods. Pixel sizes are read from Screen at
 * every call, so a resize takes effect without notifying the camera.
 */
#include "engine/world/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/world/ComponentRegistry.h"
#include "engine/world/Screen.h"

namespace engine::world {

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : ComponentRegistry<Camera>::View()) {
        if (!c->IsActiveAndEnabled()) {
            continue;
        }
        // A tagged camera ends the walk at once; an untagged one is only remembered, since a
        // tagged one may still follow in the list.
        if (c->GetGameObject()->Tag() == "MainCamera") {
            return c;
        }
        if (!first) {
            first = c;
        }
    }
    return first;
}

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}
float Camera::UnitsPerPixel() const {
    // With orthographic size 5 on a 1080-pixel-high screen this is 10 / 1080, about 0.0093 units.
    return 2 * _orthographicSize / static_cast<float>(PixelHeight());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 cam = GetTransform()->Position();
    float halfH = _orthographicSize, halfW = _orthographicSize * Aspect();
    // The camera's position maps to 0.5, 0.5. With size 5, a point 2.5 units above it gives 2.5 /
    // 10 + 0.5 = 0.75. The z result is the distance in front of the camera, which
    // ViewportToWorldPoint adds back.
    return {(world.x - cam.x) / (2 * halfW) + 0.5f, (world.y - cam.y) / (2 * halfH) + 0.5f, world.z - cam.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    Vector3 cam = GetTransform()->Position();
    float halfH = _orthographicSize, halfW = _orthographicSize * Aspect();
    return {cam.x + (v.x - 0.5f) * 2 * halfW, cam.y + (v.y - 0.5f) * 2 * halfH, cam.z + v.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * PixelWidth(), v.y * PixelHeight(), v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / PixelWidth(), s.y / PixelHeight(), s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    // A z of 0 puts the origin on the camera's own plane, so boxes wholly behind the camera are
    // not hit.
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, 0});
    return Ray{origin, {0, 0, 1}};
}

void Camera::OnEnable() {
    ComponentRegistry<Camera>::Add(this);
}
void Camera::OnDisable() {
    ComponentRegistry<Camera>::Remove(this);
}

void Camera::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("orthographicSize", _orthographicSize);
    visitor.Field("backgroundColor", _backgroundColor);
}

} // namespace engine::world
