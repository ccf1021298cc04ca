#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Ray.h"

namespace engine::world {

// An orthographic camera looking along +z from its transform's position. It shows
// 2 x orthographic size world units vertically, and as much horizontally as the screen's shape allows.
// Screen points are in pixels from the bottom-left corner; viewport points run from 0 to 1.
class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", else the first enabled camera; none without one.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& c) { _backgroundColor = c; }
    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;

private:
    float _orthographicSize = 5;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1};
};

MENAGERIE_TYPE(Camera, "engine::world::Camera", Component)

} // namespace engine::world
