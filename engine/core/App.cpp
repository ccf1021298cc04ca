/*
 * Owns the world and runs each frame as a fixed sequence of phases, giving the runtime the phase
 * number before each one. Creating an App resets the process-wide settings, scene state and
 * main-thread queue. Outer layers join in through handlers, which run in the order they were
 * added. A quit request is acted on in the last phase of a tick, and later ticks do nothing.
 */
#include "engine/core/App.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
App* g_app = nullptr;
}

App::App() {
    Application::ResetState();
    SceneManager::ResetState();
    MainThread::Clear();
    _runtime = std::make_unique<Runtime>();
    g_app = this;
}

App::~App() {
    // After a quit, DoQuit has already destroyed the world.
    if (!_quit) {
        _runtime->DestroyAll(true);
    }
    MainThread::Clear();
    _runtime.reset();
    SceneManager::ResetState();
    // A newer App may have taken the slot; it must stay current.
    if (g_app == this) {
        g_app = nullptr;
    }
}

App* App::Current() { return g_app; }

int App::AddPhaseHandler(TickPhase phase, std::function<void()> handler) {
    // Ids start at 1 and are not reused, so removing an old id cannot hit a newer handler.
    int id = ++_nextHandler;
    _handlers.push_back({id, phase, std::move(handler)});
    return id;
}

void App::RemovePhaseHandler(int id) {
    std::erase_if(_handlers, [id](const Handler& h) { return h.id == id; });
}

// Works on a copy of the list: a handler added meanwhile waits for the next run of its phase, and
// one removed meanwhile still gets this call. A std::exception is logged and the remaining
// handlers still run.
void App::RunPhase(TickPhase phase) {
    auto handlers = _handlers; // a handler may remove itself
    for (auto& h : handlers) {
        if (h.phase == phase) {
            try {
                h.fn();
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
    }
}

void App::Tick(double dt) {
    if (_quit) {
        return;
    }
    Runtime& rt = *_runtime;
    rt.currentPhase = 1;
    rt.AdvanceTime(dt);
    rt.currentPhase = 2;
    RunPhase(TickPhase::Input);
    rt.currentPhase = 3;
    RunPhase(TickPhase::Transfers);
    rt.ResumeCancelledAwaiters();
    MainThread::Drain();
    rt.RunTaskTimers();
    rt.currentPhase = 4;
    rt.RunStarts();
    rt.currentPhase = 5;
    rt.RunUpdates();
    rt.currentPhase = 6;
    rt.RunRoutines(false);
    rt.RunInvokes();
    rt.currentPhase = 7;
    RunPhase(TickPhase::Tweens);
    rt.currentPhase = 8;
    rt.RunLateUpdates();
    rt.currentPhase = 9;
    rt.RunDestroys();
    rt.currentPhase = 10;
    RunPhase(TickPhase::Render);
    rt.currentPhase = 11;
    rt.RunRoutines(true);
    rt.currentPhase = 12;
    // Quitting wins over a pending scene load, which is then not processed.
    if (Application::IsQuitting()) {
        DoQuit();
    } else {
        SceneManager::ProcessPendingLoad();
        rt.RunDestroys(); // destroys requested by the unloaded scene's hooks
    }
    rt.CollectGarbage();
    rt.currentPhase = 0;
}

void App::SetPaused(bool paused) {
    _runtime->SendApplicationPause(paused);
    Application::Paused().Invoke(paused);
}

// The quit hooks run while every object still exists. _quit is set last, so HasQuit is still false
// inside those hooks and the destroy hooks.
void App::DoQuit() {
    _runtime->SendApplicationQuit();
    _runtime->DestroyAll(true);
    _quit = true;
}

} // namespace engine
