#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Platform input as the game reads it. Platform events (or the test driver) are queued with the
// Push functions; the event system applies them in the tick's input phase, in order.
class Input {
public:
    struct Event {
        enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text, Scroll, Composition };
        Kind kind;
        Vector2 position;
        PointerButton button = PointerButton::Left;
        KeyCode key = KeyCode::None;
        std::string text{};
        // Composition: the cursor and the selected length inside the text being composed.
        int start = 0;
        int length = 0;
    };

    static void PushPointerDown(Vector2 position, PointerButton button = PointerButton::Left);
    static void PushPointerUp(Vector2 position, PointerButton button = PointerButton::Left);
    static void PushPointerMove(Vector2 position);
    static void PushKeyDown(KeyCode key);
    static void PushKeyUp(KeyCode key);
    static void PushText(const std::string& utf8);
    // Text an input method is still composing (not yet committed); empty when it ends.
    static void PushComposition(const std::string& utf8, int cursor = 0, int selectionLength = 0);
    static void PushScroll(Vector2 delta);

    // Keys: pressed this frame, held, released this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // Hides this frame's key presses and releases, and the held keys, from later readers this frame.
    static void ResetInputAxes();

    // The pointer: 0 left (and touch), 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();

    // Used by the event system.
    static std::vector<Event> TakeQueue();
    static void BeginFrame();
    static void Apply(const Event& e);
    static void ResetState();
};

} // namespace engine::ui
