#include <gtest/gtest.h>

#include "engine/world/Screen.h"

using engine::Rect;
using engine::world::Screen;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

TEST(ScreenTest, TheSafeAreaStaysInsideTheScreenAfterEveryResize) {
    Screen::ResetState();
    Screen::SetSize(1000, 500);
    ExpectRect(Screen::SafeArea(), 0, 0, 1000, 500); // none reported: the whole screen
    Screen::SetSafeArea({50, 20, 900, 460});
    ExpectRect(Screen::SafeArea(), 50, 20, 900, 460);
    struct Case {
        int width, height;
        Rect expected;
    } cases[] = {
        {800, 400, {50, 20, 750, 380}},   // cut to the smaller screen
        {2000, 1000, {50, 20, 900, 460}}, // and whole again once it fits
        {40, 15, {0, 0, 40, 15}},         // nothing of it left: the whole screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        unsigned before = Screen::Version();
        Screen::SetSize(c.width, c.height);
        EXPECT_NE(Screen::Version(), before);
        ExpectRect(Screen::SafeArea(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
    Screen::SetSafeArea({-10, -10, 30, 30}); // partly off the screen
    ExpectRect(Screen::SafeArea(), 0, 0, 20, 15);
    Screen::ClearSafeArea();
    ExpectRect(Screen::SafeArea(), 0, 0, 40, 15);
    Screen::ResetState();
}

} // namespace
