/*
 * Translates SDL events into pushes on the static Input queue, with the mouse and one finger
 * sharing a single pointer. Translate picks the case by event type, then converts the position
 * with FromWindow or FromTouch and the key or button with Map or Button before pushing. The finger
 * that acts as the pointer is remembered in two file-level variables between its down and up
 * events. ConfigureHints has to run earlier, as it decides which events SDL produces at all.
 */
#include "engine/ui/SdlInput.h"

#include <SDL.h>

#include "engine/ui/Input.h"
#include "engine/world/Screen.h"

namespace engine::ui {
namespace {

// Means something only while g_fingerDown is true; the separate flag is needed because zero can be
// a real finger id.
SDL_FingerID g_finger = 0;
bool g_fingerDown = false;

// Letters, digits and F1 to F12 are mapped by offset, which relies on both SDL and KeyCode
// numbering each of those groups without gaps: SDLK_c is 2 past SDLK_a, so it becomes KeyCode::A +
// 2. Anything unlisted gives None.
KeyCode Map(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    }
    if (k >= SDLK_0 && k <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    }
    if (k >= SDLK_F1 && k <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    }
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // the device's back key
        return KeyCode::Escape;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LGUI:
        return KeyCode::LeftCommand;
    case SDLK_RGUI:
        return KeyCode::RightCommand;
    default:
        return KeyCode::None;
    }
}

// Whatever is neither right nor middle counts as left.
PointerButton Button(Uint8 b) {
    return b == SDL_BUTTON_RIGHT    ? PointerButton::Right
           : b == SDL_BUTTON_MIDDLE ? PointerButton::Middle
                                    : PointerButton::Left;
}

// SDL counts y from the top; the engine from the bottom.
Vector2 FromWindow(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(world::Screen::Height() - y)};
}

// SDL gives touch positions as fractions of the window, not pixels, with y again from the top. On
// an 800 by 600 screen, (0.25, 0.25) becomes (200, 450).
Vector2 FromTouch(float x, float y) {
    return {x * world::Screen::Width(), (1 - y) * world::Screen::Height()};
}

} // namespace

void SdlInput::ConfigureHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android deliver the back button as a key event, which Map turns into Escape, instead
    // of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// The result says whether the event was of an input kind, so it is also true for events dropped
// here: mouse copies of touches, further fingers and unmapped keys.
bool SdlInput::Translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            return true;
        }
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            Input::PushPointerDown(FromWindow(e.button.x, e.button.y), Button(e.button.button));
        } else {
            Input::PushPointerUp(FromWindow(e.button.x, e.button.y), Button(e.button.button));
        }
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            Input::PushPointerMove(FromWindow(e.motion.x, e.motion.y));
        }
        return true;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID) {
            Input::PushScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        }
        return true;
    case SDL_FINGERDOWN:
        // While one finger is held, later ones are ignored, and their motion and release fail the
        // id checks below. A finger already down does not take over when the first one lifts.
        if (!g_fingerDown) {
            g_fingerDown = true;
            g_finger = e.tfinger.fingerId;
            Input::PushPointerDown(FromTouch(e.tfinger.x, e.tfinger.y));
        }
        return true;
    case SDL_FINGERMOTION:
        if (g_fingerDown && e.tfinger.fingerId == g_finger) {
            Input::PushPointerMove(FromTouch(e.tfinger.x, e.tfinger.y));
        }
        return true;
    case SDL_FINGERUP:
        if (g_fingerDown && e.tfinger.fingerId == g_finger) {
            g_fingerDown = false;
            Input::PushPointerUp(FromTouch(e.tfinger.x, e.tfinger.y));
        }
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyCode k = Map(e.key.keysym.sym);
        if (k != KeyCode::None) {
            if (e.type == SDL_KEYDOWN) {
                Input::PushKeyDown(k);
            } else {
                Input::PushKeyUp(k);
            }
        }
        return true;
    }
    case SDL_TEXTINPUT:
        Input::PushText(e.text.text);
        return true;
    case SDL_TEXTEDITING:
        Input::PushComposition(e.edit.text, e.edit.start, e.edit.length);
        return true;
    default:
        return false;
    }
}

} // namespace engine::ui
