/*
 * Feeds hand-built SDL key events through SdlInput::Translate and checks the KeyCode that arrives
 * on the Input queue, for presses and releases alike.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/ui/Input.h"
#include "engine/ui/SdlInput.h"

using namespace engine::ui;

namespace {

KeyCode Translated(SDL_Keycode sym, Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    // Drops events left from before, so that the count below covers this translation alone.
    Input::TakeQueue();
    SdlInput::Translate(e);
    auto queue = Input::TakeQueue();
    // None also stands for an empty queue or for more than one event, so a mapped key passes by
    // giving exactly one.
    return queue.size() == 1 ? queue[0].key : KeyCode::None;
}

// The keys the screens and developer tools read, from SDL's key codes.
TEST(SdlInputTest, MapsCommandLetterDigitSpaceFunctionAndBackKeys) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    // The first entry names Case so that the list's element type can be deduced; the bare braces
    // after it rely on that.
    for (Case c : {Case{SDLK_LGUI, KeyCode::LeftCommand},
                   {SDLK_RGUI, KeyCode::RightCommand},
                   {SDLK_a, KeyCode::A},
                   {SDLK_f, KeyCode::F},
                   {SDLK_k, KeyCode::K},
                   {SDLK_z, KeyCode::Z},
                   {SDLK_0, KeyCode::Alpha0},
                   {SDLK_9, KeyCode::Alpha9},
                   {SDLK_SPACE, KeyCode::Space},
                   {SDLK_F1, KeyCode::F1},
                   {SDLK_F12, KeyCode::F12},
                   {SDLK_ESCAPE, KeyCode::Escape},
                   {SDLK_AC_BACK, KeyCode::Escape},
                   {SDLK_LCTRL, KeyCode::LeftControl},
                   {SDLK_RETURN, KeyCode::Return}}) {
        EXPECT_EQ(Translated(c.sym, SDL_KEYDOWN), c.key) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(Translated(c.sym, SDL_KEYUP), c.key) << SDL_GetKeyName(c.sym);
    }
    EXPECT_EQ(Translated(SDLK_F13, SDL_KEYDOWN), KeyCode::None); // not a key the game reads
}

} // namespace
