#pragma once

#include "engine/core/Math.h"

namespace engine::world {

// The display the game draws to: size in pixels and the safe area (origin bottom-left, y up,
// like every screen point of the engine). The window sets it; tests set it directly.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The part of the screen not covered by notches or rounded corners: the area the platform reports,
    // kept inside the screen whatever its size since (the whole screen when the platform reports none, or
    // when what it reported lies outside the screen now).
    static Rect SafeArea();
    // What the platform reports (same coordinates as screen points); the window sets it on every resize.
    static void SetSafeArea(const Rect& area);
    // The platform reports no safe area: the whole screen is safe.
    static void ClearSafeArea();
    static float Dpi();
    static void SetDpi(float dpi);
    // Bumped on every change, so canvases know when to resize.
    static unsigned Version();
    static void ResetState();
};

} // namespace engine::world
