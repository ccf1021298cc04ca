/*
 * Turns test gestures into engine input events and runs one frame after each, so the app meets a
 * press, a move and a release on separate frames. Longer gestures are composed of the single
 * events: a tap takes two frames, and app time passes meanwhile. PointOf supplies the screen point
 * at which an object can be hit, for UI and world objects alike.
 */
#include "support/InputDriver.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"

namespace testing_support {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Input;

InputDriver::InputDriver(TestApp& app, int screenWidth, int screenHeight) : _app(app) {
    // Reset comes before the size, as the other order could undo the size just set.
    engine::world::Screen::ResetState();
    engine::world::Screen::SetSize(screenWidth, screenHeight);
    _events = std::make_unique<engine::ui::EventSystem>(app.GetApp());
}

InputDriver::~InputDriver() = default;

void InputDriver::Press(Vector2 p) {
    Input::PushPointerDown(p);
    _app.Step(1);
}

void InputDriver::Move(Vector2 p) {
    Input::PushPointerMove(p);
    _app.Step(1);
}

void InputDriver::Release(Vector2 p) {
    Input::PushPointerUp(p);
    _app.Step(1);
}

void InputDriver::Tap(Vector2 p) {
    Press(p);
    Release(p);
}

void InputDriver::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    // At least one move is made, which also keeps the division below away from zero.
    frames = frames < 1 ? 1 : frames;
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 puts the last move exactly on the target: four frames give 0.25, 0.5,
        // 0.75 and 1.
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Move(Vector2::Lerp(from, to, t));
    }
    Release(to);
}

void InputDriver::KeyDown(engine::ui::KeyCode key) {
    Input::PushKeyDown(key);
    _app.Step(1);
}

void InputDriver::KeyUp(engine::ui::KeyCode key) {
    Input::PushKeyUp(key);
    _app.Step(1);
}

void InputDriver::KeyPress(engine::ui::KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void InputDriver::Type(const std::string& utf8) {
    Input::PushText(utf8);
    _app.Step(1);
}

Vector2 InputDriver::PointOf(engine::GameObject* target) {
    if (!target) {
        return {};
    }
    if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(target->GetTransform())) {
        // A rectangle outside any canvas falls through to the world path below.
        if (auto* canvas = target->GetComponentInParent<engine::ui::Canvas>()) {
            Vector3 c[4];
            rt->GetWorldCorners(c);
            // The midpoint of two opposite corners is the centre of the rectangle, wherever its
            // pivot lies.
            return canvas->RootCanvas()->WorldToScreen((c[0] + c[2]) * 0.5f);
        }
    }
    Vector3 world = target->GetTransform()->Position();
    // The centre of the collider is preferred to that of the sprite, and the bare position is the
    // last resort.
    if (auto* box = target->GetComponent<engine::world::BoxCollider>()) {
        Vector3 mn, mx;
        box->WorldBounds(mn, mx);
        world = (mn + mx) * 0.5f;
    } else if (auto* sr = target->GetComponent<engine::world::SpriteRenderer>()) {
        engine::Rect b = sr->Bounds();
        world = {b.Center().x, b.Center().y, world.z};
    }
    if (auto* cam = engine::world::Camera::Main()) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Without a main camera the world coordinates are returned unconverted.
    return {world.x, world.y};
}

} // namespace testing_support
