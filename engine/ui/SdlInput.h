#pragma once

union SDL_Event;

namespace engine::ui {

// Turns SDL's input events into the engine's queued input. Mouse and the first touch are one
// pointer; SDL's own touch-to-mouse and mouse-to-touch copies are switched off (and ignored).
class SdlInput {
public:
    // Sets the hints; call before SDL creates the window.
    static void ConfigureHints();
    // True when the event was input and is now queued.
    static bool Translate(const SDL_Event& event);
};

} // namespace engine::ui
