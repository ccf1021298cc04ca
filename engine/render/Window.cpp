/*
 * Ties an SDL window to the app. Create starts SDL's video and events, opens the window, attaches
 * a renderer and publishes the screen size; PumpEvents then passes each event to input first and
 * handles what is left. The destructor undoes the setup in reverse.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/SdlInput.h"
#include "engine/world/Screen.h"

namespace engine::render {

std::unique_ptr<Window> Window::Create(App& app, const std::string& title, int width, int height) {
    ui::SdlInput::ConfigureHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("No display: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->_app = &app;
    w->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE);
    // From here on an early return destroys w, whose destructor copes with a missing window or
    // renderer and gives back the SDL subsystems.
    if (!w->_window) {
        Log::Error(std::string("Cannot create the window: ") + SDL_GetError());
        return nullptr;
    }
    w->_renderer = Renderer::CreateForWindow(w->_window);
    if (!w->_renderer) {
        return nullptr;
    }
    w->_renderer->Attach(app);
    w->UpdateScreen();
    return w;
}

std::optional<Rect> Window::PlatformSafeArea() const {
    // SDL 2.26 reports no safe area on any platform it runs on here: the whole window is safe.
    return std::nullopt;
}

// Takes the renderer's output size, which can differ from the window's size on high-density
// displays. The renderer must exist by now, so Create calls this last.
void Window::UpdateScreen() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer->Sdl(), &w, &h);
    world::Screen::SetSize(w, h);
    if (std::optional<Rect> area = PlatformSafeArea()) {
        world::Screen::SetSafeArea(*area);
    } else {
        world::Screen::ClearSafeArea();
    }
}

Window::~Window() {
    // The renderer was made for this window, so it must go before the window does.
    _renderer.reset();
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Events that input takes never reach the switch below.
        if (ui::SdlInput::Translate(e)) {
            continue;
        }
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            _app->SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _app->SetPaused(false);
            break;
        case SDL_APP_LOWMEMORY:
            Application::LowMemory().Invoke();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                // Minimizing and going to the background set the same flag, with no count kept:
                // either return event clears it.
                _app->SetPaused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                _app->SetPaused(false);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                UpdateScreen();
            }
            break;
        default:
            break;
        }
    }
}

} // namespace engine::render
