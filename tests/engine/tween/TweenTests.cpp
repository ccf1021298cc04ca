/*
 * Runs tweens frame by frame in steps of 1/8 s and compares the animated floats, the handles'
 * active state and the recorded callback order with figures worked out by hand. The tweens write
 * through pointers to floats that the tests own, and values move as app.Step runs frames, so eight
 * steps make one second. Durations and delays are multiples of a frame, which puts cycle ends and
 * completions exactly on a step.
 */
#include "TweenFixture.h"

#include "engine/core/Time.h"

using namespace engine;
using namespace engine::tween;
using tween_tests::TweenTest;

namespace {

TEST_F(TweenTest, PlaysFromTheValueAtStartToTheEndThenCompletesAndKills) {
    float v = 0;
    Tween t = Float(NewObject(), v, 10, 1);
    Track(t, "t");
    v = 2; // changed before the first update: the tween starts from here
    app.Step(1);
    EXPECT_FLOAT_EQ(v, 3); // 2 + 8 * 0.125
    app.Step(6);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(events.empty());
    app.Step(1);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"t.complete", "t.kill"}));
    app.Step(3);
    EXPECT_EQ(events.size(), 2u);
}

// Calls To directly because the fixture's Float sets a linear ease, which would hide the default.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0;
    float* p = &v;
    tween::To(
        nullptr, [p] { return *p; }, [p](float x) { *p = x; }, 1, 1);
    app.Step(4);
    EXPECT_FLOAT_EQ(v, 0.75f); // 1 - (1 - 0.5)^2
}

// Starts its tween from inside Update; the flag keeps later frames from starting a second one.
struct Spawner : Component {
    float value = 0;
    bool spawned = false;
    void Update() override {
        if (!spawned) {
            spawned = true;
            float* p = &value;
            tween::To(
                this, [p] { return *p; }, [p](float x) { *p = x; }, 1, 1)
                .SetEase(Ease::Linear);
        }
    }
};

TEST_F(TweenTest, ATweenMadeInUpdateDoesNotCountTheTimeBeforeIt) {
    auto* s = NewObject()->AddComponent<Spawner>();
    // The tween is made during this frame, whose 0.125 s must not count. The eight frames after it
    // fill the 1 s duration.
    app.Step(1);
    EXPECT_FLOAT_EQ(s->value, 0);
    app.Step(1);
    EXPECT_FLOAT_EQ(s->value, 0.125f);
    app.Step(7);
    EXPECT_FLOAT_EQ(s->value, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
    float v = 0;
    Tween t = Float(nullptr, v, 1, 0.5f).SetDelay(0.25f);
    app.Step(1);
    v = 0.5f; // still in the delay
    app.Step(1);
    EXPECT_FLOAT_EQ(v, 0.5f); // delay over at the end of this frame, start read, no time left
    // Two frames are half of the 0.5 s duration, counted from the end of the delay: 0.5 + (1 -
    // 0.5) * 0.5 = 0.75.
    app.Step(2);
    EXPECT_FLOAT_EQ(v, 0.75f);
    app.Step(2);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    float scaled = 0, unscaled = 0;
    Float(nullptr, scaled, 1, 1);
    // SetUpdate(true) puts this tween on unscaled time. At scale 0.5, four frames give the other
    // one 0.25 s and this one 0.5 s.
    Float(nullptr, unscaled, 1, 1).SetUpdate(true);
    Time::SetTimeScale(0.5f);
    app.Step(4);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Time::SetTimeScale(0);
    app.Step(4);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
    float restart = 0, yoyo = 0;
    Tween r = Float(nullptr, restart, 1, 0.5f).SetLoops(2, LoopType::Restart);
    Tween y = Float(nullptr, yoyo, 1, 0.5f).SetLoops(3, LoopType::Yoyo);
    app.Step(2);
    EXPECT_FLOAT_EQ(restart, 0.5f);
    EXPECT_FLOAT_EQ(yoyo, 0.5f);
    app.Step(3); // 0.625 s: second cycle
    // The second cycle is a quarter done (0.125 of 0.5 s): Restart counts up from 0, Yoyo down
    // from 1.
    EXPECT_FLOAT_EQ(restart, 0.25f);
    EXPECT_FLOAT_EQ(yoyo, 0.75f);
    app.Step(3); // 1.0 s
    EXPECT_FALSE(r.IsActive());
    EXPECT_FLOAT_EQ(restart, 1);
    EXPECT_FLOAT_EQ(yoyo, 0);
    app.Step(4);
    EXPECT_FALSE(y.IsActive());
    EXPECT_FLOAT_EQ(yoyo, 1); // odd count of yoyo cycles ends at the end
}

TEST_F(TweenTest, CompleteOfAnEndlessTweenFinishesItsCurrentCycle) {
    float forward = 0, backward = 0;
    Tween f = Float(nullptr, forward, 1, 1).SetLoops(-1);
    Tween b = Float(nullptr, backward, 1, 1).SetLoops(-1, LoopType::Yoyo);
    Track(f, "f");
    app.Step(12); // 1.5 s: cycle 1, halfway (the yoyo one runs backward)
    EXPECT_FLOAT_EQ(forward, 0.5f);
    EXPECT_FLOAT_EQ(backward, 0.5f);
    // With no last cycle to jump to, each tween goes to the end of the cycle it is in: 1 going
    // forward, 0 on the way back.
    f.Complete();
    b.Complete();
    EXPECT_FLOAT_EQ(forward, 1);
    EXPECT_FLOAT_EQ(backward, 0);
    EXPECT_FALSE(f.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"f.complete", "f.kill"}));
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    float a = 0, b = 0;
    Tween ta = Float(nullptr, a, 1, 1);
    Tween tb = Float(nullptr, b, 1, 1);
    Track(ta, "a");
    Track(tb, "b");
    app.Step(2);
    ta.Kill();
    tb.Kill(true);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"a.kill", "b.complete", "b.kill"}));
    // Both tweens are dead by now, so these calls must neither move a to 1 nor complete b twice.
    ta.Kill(true);
    tb.Complete();
    app.Step(10);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, KillFromItsOwnCallbacksRunsOnKillOnce) {
    float v = 0;
    Tween t = Float(nullptr, v, 1, 1);
    int kills = 0;
    // Kill is called again while the tween is being killed, and the count shows that this does not
    // run the callback twice. The callbacks hold references to locals, so the tween has to end
    // before the test returns.
    t.OnKill([&] {
        ++kills;
        t.Kill();
    });
    t.OnUpdate([&] {
        if (v >= 0.5f) {
            t.Kill(true); // from its own update: finishes now, then stops
        }
    });
    app.Step(4);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_FALSE(t.IsActive());
    app.Step(8);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdateAndDelayedCallFiresOnce) {
    float v = 0;
    Tween t = Float(nullptr, v, 5, 0);
    int calls = 0;
    // 0.5 s is four frames: after three the call is still pending, after five it has run once.
    Tween d = DelayedCall(0.5f, [&] { ++calls; });
    EXPECT_FLOAT_EQ(v, 0);
    app.Step(1);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_FALSE(t.IsActive());
    app.Step(2);
    EXPECT_EQ(calls, 0);
    app.Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(d.IsActive());
    app.Step(8);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ExceptionsInCallbacksAreLoggedAndTheTweenGoesOn) {
    float v = 0;
    Tween t = Float(nullptr, v, 1, 0.5f);
    t.OnUpdate([] { throw std::runtime_error("update failed"); });
    app.Step(4);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_TRUE(app.Logs().Contains("update failed"));
}

TEST_F(TweenTest, TimingCannotChangeOnceStarted) {
    float v = 0;
    Tween t = Float(nullptr, v, 1, 1);
    app.Step(1);
    // Both settings are refused with a log line, so the tween still ends after eight frames in
    // all, with one cycle and no delay.
    t.SetLoops(3).SetDelay(2);
    EXPECT_TRUE(app.Logs().Contains("cannot change once it has started"));
    app.Step(7);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(TweenTest, EmptyHandlesAndNullTargetsAreHarmless) {
    Tween none;
    none.SetEase(Ease::InBack).SetLoops(2).OnComplete([] {});
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    // The empty getter is what makes the handle invalid; a null target alone is accepted, as in
    // the tests above.
    EXPECT_FALSE(tween::To(
                     nullptr, std::function<float()>{}, [](float) {}, 1, 1)
                     .IsValid());
}

} // namespace
