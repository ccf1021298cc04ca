#pragma once

#include <memory>
#include <string>

#include "engine/core/App.h"

struct SDL_Window;

namespace engine::render {

class Renderer;

// The desktop window: it owns a renderer attached to the app, turns SDL's events into input,
// screen size changes, pause notices and quit.
class Window {
public:
    // None (with the reason logged) when there is no display.
    static std::unique_ptr<Window> Create(App& app, const std::string& title, int width, int height);
    ~Window();

    // Drains SDL's event queue; call once before each tick.
    void PumpEvents();
    Renderer& GetRenderer() { return *_renderer; }
    SDL_Window* Sdl() const { return _window; }

private:
    Window() = default;
    App* _app = nullptr;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace engine::render
