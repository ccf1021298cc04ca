#pragma once

#include <functional>

#include "engine/core/App.h"
#include "support/LogCapture.h"

namespace testing_support {

// A headless App with a stepped clock: nothing here sleeps for real time.
class TestApp {
public:
    explicit TestApp(double frameSeconds = 1.0 / 60.0);
    ~TestApp();

    engine::App& GetApp() { return _app; }
    LogCapture& Logs() { return _logs; }
    double FrameSeconds() const { return _frame; }

    void Step(int frames = 1);
    // Ticks until at least `seconds` of clock time have passed.
    void RunFor(double seconds);
    // Ticks until the condition holds; false when it still fails after `limitSeconds` of clock time.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10.0);

    // Loads a scene now (runs the tick whose end performs the load).
    void LoadScene(const std::string& name);

private:
    LogCapture _logs;
    engine::App _app;
    double _frame;
};

} // namespace testing_support
