#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyCode.h"
#include "support/TestApp.h"

namespace testing_support {

// Simulated pointer and keys for a TestApp: it attaches an event system to the app and steps
// one frame per action, so every action is seen in its own input phase. Screen points are pixels
// from the bottom-left; an object stands for the centre of its rectangle or collider.
class InputDriver {
public:
    explicit InputDriver(TestApp& app, int screenWidth = 1920, int screenHeight = 1080);
    ~InputDriver();

    engine::ui::EventSystem& Events() { return *_events; }

    void Press(engine::Vector2 screen);
    void Move(engine::Vector2 screen);
    void Release(engine::Vector2 screen);
    // Press in one frame, release in the next.
    void Tap(engine::Vector2 screen);
    // Press at from, move over `frames` frames to to, release there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10);

    void Press(engine::GameObject* target) { Press(PointOf(target)); }
    void Move(engine::GameObject* target) { Move(PointOf(target)); }
    void Release(engine::GameObject* target) { Release(PointOf(target)); }
    void Tap(engine::GameObject* target) { Tap(PointOf(target)); }
    void Drag(engine::GameObject* from, engine::GameObject* to, int frames = 10) {
        Drag(PointOf(from), PointOf(to), frames);
    }

    void KeyDown(engine::ui::KeyCode key);
    void KeyUp(engine::ui::KeyCode key);
    // Down in one frame, up in the next.
    void KeyPress(engine::ui::KeyCode key);
    void Type(const std::string& utf8);

    // Centre of the object's UI rectangle, else of its collider or sprite seen by the main camera.
    static engine::Vector2 PointOf(engine::GameObject* target);

private:
    TestApp& _app;
    std::unique_ptr<engine::ui::EventSystem> _events;
};

} // namespace testing_support
