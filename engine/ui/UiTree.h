#pragma once

#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace engine::world {
class ParticleEffect;
}

namespace engine::ui {

class Canvas;
class Graphic;

// A point of an object's local plane (z = 0) to screen pixels: screen = m * (x, y, z) + t.
// Depth is dropped, so turns about x or y narrow the plane and mirror it past 90 degrees.
struct UiAffine {
    float m[2][3] = {{1, 0, 0}, {0, 1, 0}};
    float t[2] = {0, 0};

    Vector2 Apply(float x, float y) const {
        return {m[0][0] * x + m[0][1] * y + t[0], m[1][0] * x + m[1][1] * y + t[1]};
    }
    Vector2 Apply(Vector2 p) const { return Apply(p.x, p.y); }
    // The local point under a screen point; false when the plane is seen edge-on.
    bool Invert(Vector2 screen, Vector2& local) const;
    // This mapping followed by a child's local position, rotation and scale.
    UiAffine Then(const Vector3& position, const Vector3& euler, const Vector3& scale) const;
    float Determinant() const { return m[0][0] * m[1][1] - m[0][1] * m[1][0]; }
    // Seen edge-on (a card turned a quarter about its vertical axis): no area left.
    bool EdgeOn() const { return std::fabs(Determinant()) < 1e-6f; }
    // Local axes stay screen axes (scaled, possibly mirrored): no rotation or shear.
    bool AxisAligned() const { return m[0][1] == 0 && m[1][0] == 0; }
};

// One graphic (or particle effect) as drawn this frame: its local rectangle and how that maps to
// the screen, how it is clipped and faded, and whether the pointer can hit it.
struct UiNode {
    Graphic* graphic = nullptr;
    world::ParticleEffect* particles = nullptr; // set instead of graphic for particles in a canvas
    Rect rect;                                  // the RectTransform's rectangle in its local space
    UiAffine toScreen;                          // local plane -> screen pixels
    Vector2 corners[4]; // screen pixels: bottom-left, top-left, top-right, bottom-right
    Rect bounds;        // screen pixels, around the corners
    bool clipped = false;
    Rect clip;       // screen pixels, when clipped
    float alpha = 1; // canvas groups' alpha
    bool raycastable = false;
    // Inside the (possibly turned) rectangle and the clip.
    bool Contains(Vector2 p) const;
};

// Walks the canvases in drawing order: camera canvases by sorting layer and order, then overlay
// canvases by sort order (ties by creation); inside one, the hierarchy parent before children,
// an object's graphics before its particles.
class UiTree {
public:
    static std::vector<Canvas*> RootCanvases();
    static void Collect(Canvas* root, std::vector<UiNode>& out);
    // Places every root canvas and lays out the enabled layout groups that need it, parents before
    // children.
    static void UpdateLayout();
};

} // namespace engine::ui
