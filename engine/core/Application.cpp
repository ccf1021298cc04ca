/*
 * Keeps the process-wide settings, the quit flag and two events in one static object that the
 * accessors share. Quit only raises a flag, which App checks in the last phase of its tick. A new
 * App calls ResetState, so subscriptions made before it was created are gone.
 */
#include "engine/core/Application.h"

namespace engine {
namespace {

struct AppState {
    int targetFrameRate = -1;
    bool quitting = false;
#if defined(__ANDROID__)
    RuntimePlatform platform = RuntimePlatform::Android;
#elif defined(__EMSCRIPTEN__)
    RuntimePlatform platform = RuntimePlatform::WebGL;
#elif defined(_WIN32)
    RuntimePlatform platform = RuntimePlatform::Windows;
#elif defined(__APPLE__)
    RuntimePlatform platform = RuntimePlatform::MacOS;
#else
    // Any target not matched above counts as Linux.
    RuntimePlatform platform = RuntimePlatform::Linux;
#endif
    std::string version = "1.0.0";
    std::string identifier = "com.menagerie.client";
    Event<bool> paused;
    Event<> lowMemory;
};

// Built on first use, so it also works from the initialisers of other statics. References handed
// out by the accessors point into this object, and a later SetVersion changes what a holder of
// Version() sees.
AppState& State() {
    static AppState state;
    return state;
}

} // namespace

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
void Application::Quit() { State().quitting = true; }
bool Application::IsQuitting() { return State().quitting; }
RuntimePlatform Application::Platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::IsMobilePlatform() {
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhone;
}
const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::Identifier() { return State().identifier; }
Event<bool>& Application::Paused() { return State().paused; }
Event<>& Application::LowMemory() { return State().lowMemory; }

// Platform, version and identifier survive a reset. The events keep counting their tokens, so a
// token from before the reset cannot remove a newer subscription.
void Application::ResetState() {
    AppState& s = State();
    s.targetFrameRate = -1;
    s.quitting = false;
    s.paused.UnsubscribeAll();
    s.lowMemory.UnsubscribeAll();
}

} // namespace engine
