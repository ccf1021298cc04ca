#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic as drawn this frame: where on screen, how clipped and faded, and whether the
// pointer can hit it.
struct UiNode {
    Graphic* graphic = nullptr;
    Vector2 corners[4]; // screen pixels: bottom-left, top-left, top-right, bottom-right
    Rect bounds;        // screen pixels
    bool clipped = false;
    Rect clip;       // screen pixels, when clipped
    float alpha = 1; // canvas groups' alpha
    bool raycastable = false;
    bool Contains(Vector2 p) const { return bounds.Contains(p) && (!clipped || clip.Contains(p)); }
};

// Walks the canvases in drawing order: camera canvases by sorting layer and order, then overlay
// canvases by sort order (ties by creation); inside one, the hierarchy parent before children.
class UiTree {
public:
    static std::vector<Canvas*> RootCanvases();
    static void Collect(Canvas* root, std::vector<UiNode>& out);
    // Places every root canvas and runs the enabled layout groups, parents before children.
    static void UpdateLayout();
};

} // namespace engine::ui
