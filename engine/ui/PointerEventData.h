#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PointerButton { Left, Right, Middle };

// The one pointer (mouse or first touch) as the UI handlers see it. Positions are screen pixels
// from the bottom-left corner.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    PointerButton button = PointerButton::Left;
    // The object under the pointer (the hit graphic's), the hovered object that got enter.
    GameObject* pointerCurrentRaycast = nullptr;
    GameObject* pointerEnter = nullptr;
    // The receivers fixed at the press.
    GameObject* pointerPress = nullptr;
    GameObject* pointerClick = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    float pressTime = 0;
};

} // namespace engine::ui
