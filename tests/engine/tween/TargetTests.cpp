/*
 * Checks how tweens are tied to the object they animate and to the app that runs them.
 * TweenManager finds tweens by exact target, and the tests kill, complete and count through it,
 * then look at the handles. Other tests deactivate or destroy the target midway, or destroy the
 * app itself. Handlers stay quiet when a target or app is destroyed, unlike after an ordinary
 * kill, so the event lists and counters matter as much as the values.
 */
#include "TweenFixture.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;
using namespace engine::tween;
using tween_tests::TweenTest;

namespace {

// An empty component, needed as a target distinct from its object and its transform.
struct Widget : Component {};

TEST_F(TweenTest, KillByTargetReachesTopLevelTweensOfThatTargetOnly) {
    GameObject* go = NewObject();
    auto* widget = go->AddComponent<Widget>();
    float a = 0, b = 0, c = 0, d = 0;
    Tween onWidget = Float(widget, a, 1, 1);
    Tween onTransform = LocalMoveX(go->GetTransform(), 4, 1);
    Tween nested = Float(widget, c, 1, 1);
    Sequence s = Sequence::Create();
    s.Append(nested);
    Tween other = Float(NewObject("other"), d, 1, 1);
    Float(nullptr, b, 1, 1);
    EXPECT_TRUE(TweenManager::IsTweening(widget));
    EXPECT_EQ(TweenManager::Kill(widget), 1); // the nested one is reached through its sequence only
    EXPECT_FALSE(onWidget.IsActive());
    EXPECT_TRUE(nested.IsActive());
    EXPECT_TRUE(onTransform.IsActive()); // a component and its transform are different targets
    EXPECT_FALSE(TweenManager::IsTweening(widget));
    EXPECT_EQ(TweenManager::Complete(go->GetTransform()), 1);
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalPosition().x, 4);
    EXPECT_TRUE(other.IsActive());
    // Null matches nothing, although the tween on b was made without a target and is still
    // running. It is no shorthand for tweens without one.
    EXPECT_EQ(TweenManager::Kill(nullptr), 0);
}

TEST_F(TweenTest, KillByTargetSeesTweensThatCompletionCallbacksCreate) {
    GameObject* go = NewObject();
    float v = 0;
    Tween second;
    Tween first = Float(go, v, 1, 1);
    first.OnComplete([&] { second = Float(go, v, 5, 1); });
    EXPECT_EQ(TweenManager::Complete(go), 1);
    // The second tween aims at 5 but has had no update yet, so v still holds the first one's end
    // value.
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_TRUE(second.IsActive()); // made during the walk: not in its snapshot
    EXPECT_EQ(TweenManager::Kill(go), 1);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, TweensOnInactiveObjectsKeepRunning) {
    GameObject* go = NewObject();
    Tween t = LocalMove(go->GetTransform(), Vector3(8, 0, 0), 1).SetEase(Ease::Linear);
    go->SetActive(false);
    app.Step(4);
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalPosition().x, 4);
    app.Step(4);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweensOnDestroyedTargetsDieSilently) {
    GameObject* go = NewObject();
    GameObject* kept = NewObject("kept");
    int writes = 0;
    float v = 0, w = 0;
    Tween top = tween::To(
        go, [&] { return v; },
        [&](float x) {
            ++writes;
            v = x;
        },
        1, 1);
    Track(top, "top");
    Sequence s = Sequence::Create();
    Tween nested = LocalMoveX(go->GetTransform(), 5, 1);
    Track(nested, "nested");
    s.Append(nested).Join(Float(kept, w, 1, 1).SetEase(Ease::Linear));
    Track(s, "s");
    app.Step(2);
    Destroy(go); // takes effect at this frame's end, after the tweens moved
    app.Step(1);
    EXPECT_FALSE(top.IsActive());
    // Counted after the frame in which the object went away, because that frame could still write.
    // From here on the setter must stay unused.
    int before = writes;
    app.Step(1);
    EXPECT_FALSE(top.IsActive());
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(TweenManager::IsTweening(go));
    GameObject* doomed = NewObject("doomed");
    Tween late = tween::To(
        doomed, [] { return 0.0f; }, [](float) {}, 1, 1);
    Track(late, "late");
    // Unlike Destroy above, this takes effect at once, so the two calls below meet a dead target
    // with no frame in between.
    DestroyImmediate(doomed);
    TweenManager::Complete(doomed); // a destroyed target stays silent even when asked to complete
    late.Kill();
    EXPECT_FALSE(late.IsActive());
    app.Step(4);
    // The steps add up to eight, 2 + 1 + 1 + 4, which is the full second of the sequence.
    EXPECT_FLOAT_EQ(w, 1); // the sequence plays on without its destroyed part
    // No entry for "top", "nested" or "late" appears: losing the target runs neither completion
    // nor kill handlers.
    EXPECT_EQ(events, (std::vector<std::string>{"s.complete", "s.kill"}));
    EXPECT_EQ(app.Logs().Count(LogLevel::Warning) + app.Logs().Count(LogLevel::Error), 0);
}

TEST(TweenManagerTest, DestroyingTheAppDropsItsTweensAndTheNextAppRunsNewOnes) {
    float v = 0;
    int calls = 0;
    {
        // The inner scope ends this app before the next one is made. The values its tween captures
        // live outside the scope, so they outlast the app.
        testing_support::TestApp first(0.125);
        tween::To(
            nullptr, [&] { return v; }, [&](float x) { v = x; }, 1, 1)
            .OnKill([&] { ++calls; });
        first.Step(1);
        EXPECT_EQ(TweenManager::ActiveCount(), 1);
    }
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    // Tweens dropped with their app do not run OnKill.
    EXPECT_EQ(calls, 0);
    testing_support::TestApp second(0.125);
    float w = 0;
    tween::To(
        nullptr, [&] { return w; }, [&](float x) { w = x; }, 1, 0.25f);
    // Two steps cover the 0.25 s, so reaching 1 proves that the second app drives tweens made
    // after the first was gone.
    second.Step(2);
    EXPECT_FLOAT_EQ(w, 1);
}

TEST_F(TweenTest, KillAllWithCompletion) {
    float a = 0, b = 0;
    Float(nullptr, a, 1, 1);
    Float(nullptr, b, 2, 1).SetLoops(-1);
    // Completing the endless tween brings b to its end value of 2, and both tweens count towards
    // the result.
    EXPECT_EQ(TweenManager::KillAll(true), 2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 2);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

} // namespace
