#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/render/Window.h"
#include "engine/world/Screen.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// SDL reports no safe area here, so the window makes the whole window safe, on creation and on every resize.
TEST(WindowTest, TheWindowSetsTheScreenSizeAndSafeAreaOnCreationAndResize) {
    setenv("SDL_VIDEODRIVER", "dummy", 1); // a window without a display
    testing_support::TestApp app;
    world::Screen::SetSafeArea({100, 100, 50, 50}); // stale from before the window
    auto window = render::Window::Create(app.GetApp(), "test", 400, 200);
    ASSERT_TRUE(window);
    auto expectWhole = [](int w, int h) {
        EXPECT_EQ(world::Screen::Width(), w);
        EXPECT_EQ(world::Screen::Height(), h);
        Rect safe = world::Screen::SafeArea();
        EXPECT_FLOAT_EQ(safe.x, 0);
        EXPECT_FLOAT_EQ(safe.y, 0);
        EXPECT_FLOAT_EQ(safe.width, static_cast<float>(w));
        EXPECT_FLOAT_EQ(safe.height, static_cast<float>(h));
    };
    expectWhole(400, 200);
    world::Screen::SetSafeArea({100, 100, 50, 50});
    SDL_SetWindowSize(window->Sdl(), 300, 150);
    window->PumpEvents();
    expectWhole(300, 150);
    window.reset();
    world::Screen::ResetState();
}

} // namespace
