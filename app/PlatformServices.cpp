/*
 * Sets up the backends that connect one client run to the machine and takes them down again. The
 * constructor picks audio, analytics, HTTP, UI events and the window; the reachability probe
 * starts later, when the server address is known.
 */
#include "app/PlatformServices.h"

#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/os/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesAnalyticsSink.h"
#include "engine/ui/EventSystem.h"

namespace app {

PlatformServices::PlatformServices(engine::App& app, const CommandLine& options) {
    using engine::audio::AudioBackendKind;
    engine::audio::Audio::UseBackend(options.headless ? AudioBackendKind::Null : AudioBackendKind::Sdl);
    engine::services::Analytics::SetSink(
        std::make_shared<engine::services::JsonLinesAnalyticsSink>(engine::os::Paths::DataDir()));
    // The reachability probe keeps working through this client, so it must be created before the
    // probe and outlive it.
    _http = std::make_unique<engine::net::HttpClient>(app);
    _events = std::make_unique<engine::ui::EventSystem>(app);
    if (!options.headless) {
        // Half the reference resolution keeps the window on a laptop screen; the canvas scales.
        _window = engine::render::Window::Create(app, "menagerie", 960, 540);
        // A failed window does not end the run: _window stays null, which BeforeTick and
        // Screenshot also meet in a headless run.
        if (!_window) {
            engine::Log::Warning("No window could be opened; running without one");
        }
    }
}

PlatformServices::~PlatformServices() {
    // The resets are explicit so that these objects are gone before the analytics sink and the
    // audio backend are replaced below. Members left to the compiler would be destroyed only after
    // this body.
    _window.reset();
    _events.reset();
    _reachability.reset();
    _http.reset();
    engine::services::Analytics::SetSink(nullptr);
    engine::audio::Audio::UseBackend(engine::audio::AudioBackendKind::Null);
}

void PlatformServices::StartReachability(engine::App& app, const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("No server address to probe; the connection is never verified");
        return;
    }
    engine::net::ReachabilitySettings settings;
    settings.url = url;
    _reachability = std::make_unique<engine::net::Reachability>(app, *_http, settings);
}

void PlatformServices::BeforeTick() {
    if (_window) {
        _window->PumpEvents();
    }
}

bool PlatformServices::Screenshot(const std::string& path) {
    std::string error;
    // Without a window there is no renderer to ask, so the static capture draws the screen for
    // this one picture.
    bool written = _window ? _window->GetRenderer().SaveScreenshot(path, &error)
                           : engine::render::Renderer::CaptureScreen(path, &error);
    if (!written) {
        engine::Log::Error("Cannot write the screenshot " + path + ": " + error);
    }
    return written;
}

} // namespace app
