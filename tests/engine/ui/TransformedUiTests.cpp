#include <gtest/gtest.h>

#include "engine/ui/UiTree.h"
#include "engine/world/ParticleEffect.h"
#include "support/InputDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using namespace engine::ui;
using namespace ui_tests;

namespace {

class TransformedUiTest : public ::testing::Test {
protected:
    GameObject* Hit(float x, float y) { return input.Events().RaycastUI({x, y}); }
    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    Canvas* canvas = MakeCanvas();
};

TEST_F(TransformedUiTest, HitTestFollowsATurnedRectangleNotItsBounds) {
    auto* icon = MakePanel("Icon", canvas->GetTransform(), 500, 500, 200, 200);
    RT(icon)->SetLocalEulerAngles({0, 0, 45});
    // A diamond now: its tips reach 141 px from the centre along the axes, its old corners are empty.
    EXPECT_EQ(Hit(635, 500), icon);
    EXPECT_EQ(Hit(500, 365), icon);
    EXPECT_EQ(Hit(590, 590), nullptr);
    EXPECT_EQ(Hit(410, 590), nullptr);
    EXPECT_EQ(Hit(560, 560), icon);

    // A child turns with its parent: placed to the right, it ends up up and to the right.
    auto* badge = MakePanel("Badge", icon->GetTransform(), 200, 100, 20, 20);
    Vector2 at(500 + 100 * 0.7071f, 500 + 100 * 0.7071f);
    EXPECT_EQ(Hit(at.x, at.y), badge);
    EXPECT_EQ(Hit(600, 500), icon); // where the badge would be unturned
}

TEST_F(TransformedUiTest, CardsTurnedAboutTheVerticalAxisNarrowThenShowTheirMirror) {
    auto* card = MakePanel("Card", canvas->GetTransform(), 500, 500, 200, 300);
    // An icon on the card's right half.
    auto* icon = MakePanel("Icon", card->GetTransform(), 170, 150, 40, 40);
    struct Case {
        float turn;
        float edgeInside, edgeOutside; // x offsets from the centre that are / are not on the card
        float iconX;                   // where the icon's centre shows
    };
    // cos(60) = 0.5: half as wide; at 180 the card is whole again, its right side on the left.
    const Case cases[] = {{0, 95, 105, 570}, {60, 45, 55, 535}, {180, 95, 105, 430}, {-120, 45, 55, 465}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        RT(card)->SetLocalEulerAngles({0, c.turn, 0});
        EXPECT_EQ(Hit(500 - c.edgeInside, 400), card);
        EXPECT_EQ(Hit(500 + c.edgeInside, 400), card);
        EXPECT_EQ(Hit(500 + c.edgeOutside, 400), nullptr);
        EXPECT_EQ(Hit(500 - c.edgeOutside, 400), nullptr);
        EXPECT_EQ(Hit(c.iconX, 500), icon);
    }
    // Edge-on, nothing of it can be hit.
    RT(card)->SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(Hit(500, 500), nullptr);

    // A negative x scale mirrors the same way, and local conversions agree with what is drawn.
    RT(card)->SetLocalEulerAngles({0, 0, 0});
    RT(card)->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Hit(430, 500), icon);
    EXPECT_EQ(Hit(570, 500), card);
    Vector2 local = RT(icon)->WorldToLocal(canvas->ScreenToWorld({430, 500}));
    EXPECT_NEAR(local.x, 0, 0.01f);
    EXPECT_NEAR(local.y, 0, 0.01f);
    RT(card)->SetLocalScale({1, 1, 1});
    RT(card)->SetLocalEulerAngles({0, 180, 0});
    local = RT(icon)->WorldToLocal(canvas->ScreenToWorld({430, 500}));
    EXPECT_NEAR(local.x, 0, 0.01f);

    // A tap on the mirrored icon reaches it.
    auto* recorder = icon->AddComponent<Recorder>();
    (void)recorder;
    TakeCalls();
    input.Tap(Vector2(430, 500));
    auto calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Icon.Click"), calls.end());
}

TEST_F(TransformedUiTest, ParticlesInACanvasComeInSiblingOrderAndAreNeverHit) {
    auto* below = MakePanel("Below", canvas->GetTransform(), 500, 500, 200, 200);
    auto* burst = GameObject::CreateWith<RectTransform>("Burst", canvas->GetTransform());
    auto* effect = burst->AddComponent<world::ParticleEffect>();
    auto* above = MakePanel("Above", canvas->GetTransform(), 500, 500, 50, 50);
    std::vector<UiNode> nodes;
    UiTree::Collect(canvas, nodes);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].graphic->GetGameObject(), below);
    EXPECT_EQ(nodes[1].particles, effect);
    EXPECT_EQ(nodes[2].graphic->GetGameObject(), above);
    EXPECT_FALSE(nodes[1].raycastable);
    burst->GetTransform()->SetAsLastSibling();
    nodes.clear();
    UiTree::Collect(canvas, nodes);
    EXPECT_EQ(nodes[2].particles, effect);
    EXPECT_EQ(Hit(500, 500), above);
}

} // namespace
