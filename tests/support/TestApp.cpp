/*
 * Drives the engine app by calling Tick with one fixed frame length, so the number of ticks
 * decides how much clock time passes. Every loop also ends once the app has quit.
 */
#include "support/TestApp.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace testing_support {

TestApp::TestApp(double frameSeconds) : _frame(frameSeconds) {}

TestApp::~TestApp() = default;

void TestApp::Step(int frames) {
    for (int i = 0; i < frames && !_app.HasQuit(); ++i) {
        _app.Tick(_frame);
    }
}

void TestApp::RunFor(double seconds) {
    // Rounds to the nearest frame: 1.0 s at 1/60 s gives 60 ticks even when the division lands
    // just below 60.
    long long frames = static_cast<long long>(seconds / _frame + 0.5);
    for (long long i = 0; i < frames && !_app.HasQuit(); ++i) {
        _app.Tick(_frame);
    }
}

bool TestApp::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    double elapsed = 0;
    // Tested before the first tick, so a condition that already holds costs no frame.
    while (!condition()) {
        if (elapsed >= limitSeconds || _app.HasQuit()) {
            return false;
        }
        _app.Tick(_frame);
        elapsed += _frame;
    }
    return true;
}

void TestApp::LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Step(1);
}

} // namespace testing_support
