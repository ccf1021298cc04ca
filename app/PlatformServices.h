#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class App;
namespace net {
class HttpClient;
class Reachability;
} // namespace net
namespace ui {
class EventSystem;
}
namespace render {
class Window;
}
} // namespace engine

namespace app {

// The platform backends of one client run: HTTP, UI events, the window (none when headless),
// audio and analytics. They live as long as the run's App and go before it.
class PlatformServices {
public:
    PlatformServices(engine::App& app, const CommandLine& options);
    ~PlatformServices();

    // Input from the window, before each tick.
    void BeforeTick();
    // Writes what the screen shows as PNG; false (logged) when it cannot.
    bool Screenshot(const std::string& path);

    engine::net::HttpClient& Http() { return *_http; }
    // Starts probing whether the servers can be reached; nothing without an address.
    void StartReachability(engine::App& app, const std::string& url);

private:
    std::unique_ptr<engine::net::HttpClient> _http;
    std::unique_ptr<engine::net::Reachability> _reachability;
    std::unique_ptr<engine::ui::EventSystem> _events;
    std::unique_ptr<engine::render::Window> _window;
};

} // namespace app
