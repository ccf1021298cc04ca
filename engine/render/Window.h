#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Math.h"

struct SDL_Window;

namespace engine::render {

class Renderer;

// The desktop window: it owns a renderer attached to the app, turns SDL's events into input,
// screen size and safe area changes, pause notices and quit.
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
    // The screen's size and safe area, from the window and its display; on creation and every resize.
    void UpdateScreen();
    // The safe area the platform reports for the window's display, in screen points; none when it has none.
    std::optional<Rect> PlatformSafeArea() const;
    App* _app = nullptr;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
};

} // namespace engine::render
