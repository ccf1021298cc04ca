#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Runtime;

// Extension points of the tick for the layers above the core (input, transfers, tweens, rendering).
enum class TickPhase { Input, Transfers, Tweens, Render };

// Owns the world and drives it. One Tick(dt), in this order:
//  1 time advances; 2 input and UI events; 3 finished transfers and main-thread work resume tasks;
//  4 Start; 5 Update; 6 routines (next frame, seconds, conditions) and due delayed calls;
//  7 tweens; 8 LateUpdate; 9 deferred destroys; 10 render; 11 end-of-frame routines;
//  12 a pending quit or scene load.
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current();

    void Tick(double dt);
    // Calls OnApplicationPause on every component (window minimise, app to background).
    void SetPaused(bool paused);
    bool HasQuit() const { return _quit; }

    int AddPhaseHandler(TickPhase phase, std::function<void()> handler);
    void RemovePhaseHandler(int id);

    Runtime& World() { return *_runtime; }

private:
    void RunPhase(TickPhase phase);
    void DoQuit();

    std::unique_ptr<Runtime> _runtime;
    struct Handler {
        int id;
        TickPhase phase;
        std::function<void()> fn;
    };
    std::vector<Handler> _handlers;
    int _nextHandler = 0;
    bool _quit = false;
};

} // namespace engine
