#include "engine/os/ScreenAwake.h"

#include <SDL.h>

#include <atomic>

namespace engine::os {
namespace {

std::atomic<bool>& Flag() {
    static std::atomic<bool> flag{false};
    return flag;
}

} // namespace

void ScreenAwake::SetNeverSleep(bool neverSleep) {
    Flag() = neverSleep;
    // The hint covers a window made later; a running video subsystem is switched at once.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, neverSleep ? "0" : "1");
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (neverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

bool ScreenAwake::IsNeverSleep() {
    return Flag();
}

} // namespace engine::os
