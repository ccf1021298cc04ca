#pragma once

#include "engine/core/Reflect.h"

namespace engine::ui {

// Padding inside a layout group, in canvas pixels.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

inline void ReflectFields(Visitor& v, RectOffset& r) {
    v.Field("left", r.left);
    v.Field("right", r.right);
    v.Field("top", r.top);
    v.Field("bottom", r.bottom);
}

} // namespace engine::ui
