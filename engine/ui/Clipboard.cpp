/*
 * Reads and writes text through SDL's clipboard, or through a string kept in this process while
 * SDL video is not initialised.
 */
#include "engine/ui/Clipboard.h"

#include <SDL.h>

namespace engine::ui {
namespace {

std::string& Local() {
    static std::string text;
    return text;
}

} // namespace

std::string Clipboard::GetText() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return Local();
    }
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL's buffer belongs to the caller, so free it once copied.
    SDL_free(text);
    return out;
}

void Clipboard::SetText(const std::string& utf8) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        Local() = utf8;
        return;
    }
    SDL_SetClipboardText(utf8.c_str());
}

} // namespace engine::ui
