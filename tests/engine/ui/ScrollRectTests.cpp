#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "support/InputDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using namespace engine::ui;
using namespace ui_tests;

namespace {

// A 400 x 500 viewport centred at (960, 540) over a 400 x 2000 column whose top starts at the
// viewport's top: the content's y runs from 0 (top) to 1500 (bottom end in view).
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* view = MakePanel("View", canvas->GetTransform(), 960, 540, 400, 500);
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        auto* c = GameObject::CreateWith<RectTransform>("Content", view->GetTransform());
        content = RT(c);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        content->SetAnchoredPosition({0, 0});
        c->AddComponent<Image>(); // something to press on
        scroll->SetContent(content);
    }
    float Y() const { return content->AnchoredPosition().y; }
    // Drags upward by `pixels` over `frames` frames, and lets go without waiting.
    void DragUp(float pixels, int frames) {
        input.Press(Vector2(960, 400));
        for (int i = 1; i <= frames; ++i) {
            input.Move(Vector2(960, 400 + pixels * i / frames));
        }
        Input::PushPointerUp(Vector2(960, 400 + pixels));
    }
    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    Canvas* canvas = MakeCanvas();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, MovementKindsDecideWhatHappensPastTheEnds) {
    // Pulling the top down (by 150: the drag starts 50 px after the press, past the threshold):
    // clamped stays at the top, unrestricted follows, elastic gives some of the way and springs
    // back once let go.
    scroll->SetMovementType(MovementType::Clamped);
    input.Drag(Vector2(960, 600), Vector2(960, 400), 4);
    EXPECT_FLOAT_EQ(Y(), 0);

    scroll->SetMovementType(MovementType::Unrestricted);
    input.Drag(Vector2(960, 600), Vector2(960, 400), 4);
    app.Step(10);
    EXPECT_FLOAT_EQ(Y(), -150);
    content->SetAnchoredPosition({0, 0});

    scroll->SetMovementType(MovementType::Elastic);
    scroll->SetElasticity(0.1f);
    input.Press(Vector2(960, 600));
    for (int i = 1; i <= 4; ++i) {
        input.Move(Vector2(960, 600 - 50 * i));
    }
    float pulled = Y();
    EXPECT_LT(pulled, -20);
    EXPECT_GT(pulled, -150); // resisted
    input.Release(Vector2(960, 400));
    app.RunFor(0.5);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_EQ(scroll->Velocity().y, 0);

    // Within the ends every kind follows the pointer one to one.
    for (MovementType m : {MovementType::Clamped, MovementType::Elastic, MovementType::Unrestricted}) {
        scroll->SetMovementType(m);
        content->SetAnchoredPosition({0, 300});
        input.Drag(Vector2(960, 400), Vector2(960, 500), 4);
        app.Step(20);
        EXPECT_FLOAT_EQ(Y(), 375);
    }
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterReleaseAndSlowsByTheDecelerationRate) {
    scroll->SetInertia(true);
    scroll->SetDecelerationRate(0.135f);
    DragUp(400, 8); // 50 px a frame: about 3000 px/s
    app.Step(1);
    float v0 = scroll->Velocity().y;
    EXPECT_GT(v0, 1500);
    float y0 = Y();
    app.RunFor(1.0);
    // One second later the speed is the deceleration rate's share of what it was.
    EXPECT_NEAR(scroll->Velocity().y / v0, 0.135f, 0.02f);
    EXPECT_GT(Y(), y0 + 500);
    // It comes to rest, and never past the bottom end of a clamped view.
    app.RunFor(5);
    EXPECT_EQ(scroll->Velocity().y, 0);
    float rest = Y();
    app.Step(5);
    EXPECT_FLOAT_EQ(Y(), rest);
    DragUp(800, 4);
    app.RunFor(3);
    EXPECT_FLOAT_EQ(Y(), 1500);
    EXPECT_EQ(scroll->Velocity().y, 0);

    // Without inertia the content stops where it is let go.
    scroll->SetInertia(false);
    content->SetAnchoredPosition({0, 0});
    DragUp(400, 8);
    app.Step(1);
    float held = Y();
    app.RunFor(1);
    EXPECT_FLOAT_EQ(Y(), held);
    // StopMovement ends a glide.
    scroll->SetInertia(true);
    content->SetAnchoredPosition({0, 0});
    DragUp(200, 4);
    app.Step(2);
    scroll->StopMovement();
    float stopped = Y();
    app.Step(5);
    EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, WheelStepsBySensitivityAndNormalizedPositionsMapTheEnds) {
    scroll->SetScrollSensitivity(40);
    Input::PushPointerMove(Vector2(960, 540));
    Input::PushScroll(Vector2(0, -2)); // two steps towards the bottom
    app.Step(1);
    EXPECT_FLOAT_EQ(Y(), 80);
    Input::PushScroll(Vector2(0, 5)); // back past the top: clamped there
    app.Step(1);
    EXPECT_FLOAT_EQ(Y(), 0);

    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 1500);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 750);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    // Content shorter than the view rests at the top whatever is asked.
    content->SetSizeDelta({0, 300});
    app.Step(1);
    EXPECT_FLOAT_EQ(Y(), 0);
}

} // namespace
