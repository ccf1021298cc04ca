/*
 * Turns queued platform events into per-frame key and button state that game code can poll. Push
 * functions only append to a queue; nothing a reader sees changes until the events are taken with
 * TakeQueue and passed one by one to Apply. BeginFrame has to run before a frame's Apply calls,
 * because it clears the pressed and released flags that Apply sets. All of it lives in one shared
 * State reached through S().
 */
#include "engine/ui/Input.h"

#include <bitset>

namespace engine::ui {
namespace {

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct State {
    std::vector<Input::Event> queue;
    std::bitset<kKeys> held, down, up;
    bool reset = false;
    bool buttonHeld[3] = {}, buttonDown[3] = {}, buttonUp[3] = {};
    Vector2 pointer;
};

State& S() {
    static State s;
    return s;
}

// The enum value is used directly as a bit index, so a key must be below KeyCode::Count; the
// bitset's test and set throw std::out_of_range otherwise.
size_t K(KeyCode k) {
    return static_cast<size_t>(k);
}
int B(PointerButton b) {
    return static_cast<int>(b);
}

} // namespace

void Input::PushPointerDown(Vector2 p, PointerButton b) {
    S().queue.push_back({Event::Kind::PointerDown, p, b});
}
void Input::PushPointerUp(Vector2 p, PointerButton b) {
    S().queue.push_back({Event::Kind::PointerUp, p, b});
}
void Input::PushPointerMove(Vector2 p) {
    S().queue.push_back({Event::Kind::PointerMove, p});
}
void Input::PushKeyDown(KeyCode k) {
    S().queue.push_back({Event::Kind::KeyDown, {}, PointerButton::Left, k});
}
void Input::PushKeyUp(KeyCode k) {
    S().queue.push_back({Event::Kind::KeyUp, {}, PointerButton::Left, k});
}
void Input::PushText(const std::string& t) {
    S().queue.push_back({Event::Kind::Text, {}, PointerButton::Left, KeyCode::None, t});
}
void Input::PushComposition(const std::string& t, int cursor, int selectionLength) {
    Event e{Event::Kind::Composition, {}, PointerButton::Left, KeyCode::None, t};
    e.start = cursor;
    e.length = selectionLength;
    S().queue.push_back(std::move(e));
}
void Input::PushScroll(Vector2 d) {
    S().queue.push_back({Event::Kind::Scroll, d});
}

bool Input::GetKeyDown(KeyCode k) {
    return !S().reset && S().down.test(K(k));
}
bool Input::GetKey(KeyCode k) {
    return !S().reset && S().held.test(K(k));
}
bool Input::GetKeyUp(KeyCode k) {
    return !S().reset && S().up.test(K(k));
}
bool Input::AnyKeyDown() {
    State& s = S();
    return !s.reset && (s.down.any() || s.buttonDown[0] || s.buttonDown[1] || s.buttonDown[2]);
}
// Only raises a flag that the key and button getters check. The held bits stay intact, so a key
// still down reads as held again once BeginFrame lowers the flag. MousePosition is not affected.
void Input::ResetInputAxes() {
    S().reset = true;
}

bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && !S().reset && S().buttonDown[b];
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && !S().reset && S().buttonHeld[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && !S().reset && S().buttonUp[b];
}
Vector2 Input::MousePosition() {
    return S().pointer;
}

// Swapping leaves the shared queue empty, so an event pushed while the caller works through this
// batch waits for the next one.
std::vector<Input::Event> Input::TakeQueue() {
    std::vector<Event> out;
    out.swap(S().queue);
    return out;
}

// Held keys and buttons carry over from frame to frame; only the one-frame flags and the
// ResetInputAxes flag are cleared.
void Input::BeginFrame() {
    State& s = S();
    s.down.reset();
    s.up.reset();
    s.reset = false;
    for (int i = 0; i < 3; ++i) {
        s.buttonDown[i] = s.buttonUp[i] = false;
    }
}

// Down and up flags are kept apart from held, so a press and release applied in the same frame
// still show: both flags are true while held is already false.
void Input::Apply(const Event& e) {
    State& s = S();
    switch (e.kind) {
    case Event::Kind::PointerDown:
        s.pointer = e.position;
        s.buttonHeld[B(e.button)] = true;
        s.buttonDown[B(e.button)] = true;
        break;
    case Event::Kind::PointerUp:
        s.pointer = e.position;
        s.buttonHeld[B(e.button)] = false;
        s.buttonUp[B(e.button)] = true;
        break;
    case Event::Kind::PointerMove:
        s.pointer = e.position;
        break;
    case Event::Kind::KeyDown:
        // A repeated KeyDown for a key already held is not a new press, so GetKeyDown is true only
        // in the frame of the first one.
        if (!s.held.test(K(e.key))) {
            s.down.set(K(e.key));
        }
        s.held.set(K(e.key));
        break;
    case Event::Kind::KeyUp:
        // A release without a recorded press, such as one arriving after ResetState, raises no up
        // flag.
        if (s.held.test(K(e.key))) {
            s.up.set(K(e.key));
        }
        s.held.reset(K(e.key));
        break;
    // Text, Scroll and Composition events leave the polled state alone.
    default:
        break;
    }
}

// Also discards events still queued.
void Input::ResetState() {
    S() = State{};
}

} // namespace engine::ui
