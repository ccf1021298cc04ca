/*
 * Checks the transform shortcuts: moves, scales, rotations, jumps, paths, shakes and punches.
 * Tests start one or more tweens on a transform, advance in steps of 0.125 s and compare its pose
 * with values worked out by hand. Tweens on different properties of one transform may run
 * together, which several tests use. Where the motion between the ends is not fixed, the tests
 * check bounds on the way and an exact pose at the end.
 */
#include "TweenFixture.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;
using namespace engine::tween;
using tween_tests::TweenTest;

namespace {

TEST_F(TweenTest, MovesScalesAndRotationsReachTheirEnds) {
    GameObject* parent = NewObject("parent");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    GameObject* go = GameObject::Create("child", parent->GetTransform());
    Transform* t = go->GetTransform();
    t->SetLocalPosition({1, 2, 3});
    Move(t, {20, 5, 0}, 1).SetEase(Ease::Linear);
    app.Step(4);
    EXPECT_FLOAT_EQ(t->Position().x, 15.5f); // from world 11 to 20
    app.Step(4);
    EXPECT_EQ(t->Position(), Vector3(20, 5, 0));

    // The world move left the child at (20, 5, 0), which is (10, 5, 0) locally under a parent at x
    // 10. That is where the untouched 10 and 0 below come from.
    LocalMoveY(t, 7, 0.5f);
    Scale(t, 2, 0.5f);
    LocalRotate(t, {0, 0, 90}, 0.5f);
    app.Step(4);
    EXPECT_EQ(t->LocalPosition(), Vector3(10, 7, 0)); // x and z untouched by the single-axis move
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(t->LocalEulerAngles(), Vector3(0, 0, 90));
}

TEST_F(TweenTest, JumpArcsAboveTheStraightLineAndLands) {
    Transform* t = NewObject()->GetTransform();
    LocalJump(t, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    app.Step(4);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 2); // top of the single arc
    app.Step(4);
    EXPECT_EQ(t->LocalPosition(), Vector3(4, 0, 0));

    // Goes back from x 4 in two arcs of 0.5 s. Four steps end on the landing between them, and two
    // more reach 0.75 s, the top of the second arc.
    Jump(t, {0, 0, 0}, 1, 2, 1).SetEase(Ease::Linear);
    app.Step(4);
    EXPECT_NEAR(t->Position().y, 0, 1e-5); // between the two arcs
    app.Step(2);
    EXPECT_FLOAT_EQ(t->Position().y, 1);
}

TEST_F(TweenTest, LocalPathMovesAtConstantSpeedThroughItsPoints) {
    Transform* t = NewObject()->GetTransform();
    // 1.5 up, then 3 down to -1.5: 4.5 units in 0.5 s.
    Tween hop = LocalPath(t, {{0, 1.5f, 0}, {0, -1.5f, 0}}, 0.5f).SetEase(Ease::Linear);
    app.Step(1);
    // The speed is 4.5 / 0.5 = 9 units a second, so one step covers 1.125. Equal time for both
    // legs would give 0.75 here instead.
    EXPECT_NEAR(t->LocalPosition().y, 1.125f, 1e-5);
    app.Step(1);
    EXPECT_NEAR(t->LocalPosition().y, 0.75f, 1e-5); // 2.25 along: on the way down
    app.Step(2);
    EXPECT_EQ(t->LocalPosition(), Vector3(0, -1.5f, 0));
    EXPECT_FALSE(hop.IsActive());
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndEndWhereTheyStarted) {
    Transform* t = NewObject()->GetTransform();
    t->SetLocalPosition({1, 1, 0});
    t->SetLocalScale({2, 2, 2});
    ShakePosition(t, 1, Vector3(0.5f, 0.25f, 0), 20, 90, false, true);
    ShakeScale(t, 1, 0.3f, 10, 0, true).SetEase(Ease::Linear);
    bool moved = false;
    // Seven steps stay inside the one second of the shakes. The eighth, after the loop, must land
    // exactly on the start.
    for (int i = 0; i < 7; ++i) {
        app.Step(1);
        Vector3 p = t->LocalPosition();
        EXPECT_LE(std::fabs(p.x - 1), 0.5f + 1e-5);
        EXPECT_LE(std::fabs(p.y - 1), 0.25f + 1e-5);
        EXPECT_FLOAT_EQ(p.z, 0);
        EXPECT_LE(std::fabs(t->LocalScale().x - 2), 0.3f + 1e-5);
        // Without this flag a shake that did nothing would pass all the bounds above.
        moved = moved || !(p == Vector3(1, 1, 0));
    }
    EXPECT_TRUE(moved);
    app.Step(1);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, SnappedShakeWritesWholeNumbers) {
    Transform* t = NewObject()->GetTransform();
    // The last argument turns on whole numbers. A strength of 3 leaves room for offsets that do
    // not all round to 0.
    ShakePosition(t, 1, 3.0f, 10, 90, true);
    for (int i = 0; i < 8; ++i) {
        app.Step(1);
        Vector3 p = t->LocalPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}

TEST_F(TweenTest, PunchSwingsOutAndSettlesOnTheStart) {
    Transform* t = NewObject()->GetTransform();
    PunchScale(t, {1, 1, 0}, 1, 1, 0).SetEase(Ease::Linear); // one swing, never past the start
    float peak = 1;
    for (int i = 0; i < 7; ++i) {
        app.Step(1);
        EXPECT_GE(t->LocalScale().x, 1 - 1e-5);
        peak = std::max(peak, t->LocalScale().x);
    }
    // The punch adds up to 1 to a scale of 1, so its peak has to pass half of that on at least one
    // sampled step.
    EXPECT_GT(peak, 1.5f);
    app.Step(1);
    EXPECT_EQ(t->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, TransformShortcutsOnANullTransformGiveEmptyHandles) {
    // A move, a shake and a path stand for the different kinds of shortcut. They must notice the
    // null before reading a start value from it.
    EXPECT_FALSE(Move(nullptr, {}, 1).IsValid());
    EXPECT_FALSE(ShakeScale(nullptr, 1).IsValid());
    EXPECT_FALSE(LocalPath(nullptr, {{1, 1, 1}}, 1).IsValid());
}

} // namespace
