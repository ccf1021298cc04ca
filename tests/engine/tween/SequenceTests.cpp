/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays them. Tests
 * build a sequence, advance the app in steps of 0.125 s and compare the animated floats and the
 * recorded event names with what the timeline predicts. Mark records a name when it is called, and
 * Track records a tween's completion and kill, so the order in the events list is the order of
 * firing. Building has to come before the first step, because a started sequence accepts no more
 * items.
 */
#include "TweenFixture.h"

using namespace engine;
using namespace engine::tween;
using tween_tests::TweenTest;

namespace {

TEST_F(TweenTest, AppendJoinInsertIntervalsAndCallbacksPlaceItemsOnTheTimeline) {
    float a = 0, b = 0, c = 0;
    Sequence s = Sequence::Create();
    s.Append(Float(nullptr, a, 1, 0.5f))     // 0 - 0.5
        .Join(Float(nullptr, b, 1, 0.25f))   // 0 - 0.25
        .AppendInterval(0.25f)               // to 0.75
        .AppendCallback(Mark("at0.75"))      // 0.75
        .Append(Float(nullptr, c, 1, 0.25f)) // 0.75 - 1.0
        .Insert(0.25f, DelayedCall(0, Mark("inserted")))
        .InsertCallback(0.125f, Mark("at0.125"));
    Track(s, "s");
    // The appended items add up to 0.5 + 0.25 + 0.25. The joined and inserted ones lie inside that
    // span and do not lengthen it.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    app.Step(1);
    // At 0.125 s, a is a quarter through its 0.5 s and b is half through its 0.25 s.
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"at0.125"}));
    app.Step(1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(events.back(), "inserted");
    app.Step(4); // 0.75
    EXPECT_FLOAT_EQ(a, 1);
    // The callback and the start of c share the time 0.75, so the callback has fired while c has
    // not moved yet.
    EXPECT_FLOAT_EQ(c, 0);
    EXPECT_EQ(events.back(), "at0.75");
    app.Step(1);
    EXPECT_FLOAT_EQ(c, 0.5f);
    app.Step(1);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"at0.125", "inserted", "at0.75", "s.complete", "s.kill"}));
}

TEST_F(TweenTest, NestedTweensReadTheirStartWhenTheTimelineReachesThem) {
    // A blink: fade in, then out, on one value; the second fade starts from where the first ended.
    float alpha = 0;
    Sequence s = Sequence::Create();
    // Both tweens are made while alpha is 0. If the second took its start now, it would run from 0
    // to 0 and alpha would drop from 1 at once.
    s.Append(Float(nullptr, alpha, 1, 0.5f)).Append(Float(nullptr, alpha, 0, 0.25f)).SetLoops(-1);
    app.Step(4);
    EXPECT_FLOAT_EQ(alpha, 1);
    app.Step(1);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    app.Step(1);
    EXPECT_FLOAT_EQ(alpha, 0); // 0.75: end of the first loop
    app.Step(1);
    EXPECT_FLOAT_EQ(alpha, 0.25f); // the second loop fades in from 0 again
    s.Kill();
}

TEST_F(TweenTest, NestedCallbacksAndCompletionsFireOnEveryLoop) {
    float v = 0;
    Sequence inner = Sequence::Create();
    inner.AppendCallback(Mark("inner")).Append(Float(nullptr, v, 1, 0.25f));
    Tween leaf = Float(nullptr, v, 0, 0.25f);
    leaf.OnComplete(Mark("leaf"));
    Sequence s = Sequence::Create();
    s.Append(inner).AppendCallback(Mark("mid")).Append(leaf).SetLoops(3);
    Track(s, "s");
    app.Step(12); // 3 loops of 0.5 s
    // A loop's last completion comes before the next loop's first callback, although both fall on
    // the same moment.
    EXPECT_EQ(events, (std::vector<std::string>{"inner", "mid", "leaf", "inner", "mid", "leaf", "inner",
                                                "mid", "leaf", "s.complete", "s.kill"}));
}

TEST_F(TweenTest, OneLongFrameFiresEveryCallbackItPassesInOrder) {
    Sequence s = Sequence::Create();
    s.AppendCallback(Mark("0"))
        .AppendInterval(0.1f)
        .AppendCallback(Mark("1"))
        .AppendInterval(0.1f)
        .AppendCallback(Mark("2"));
    s.SetLoops(2);
    engine::App& a = app.GetApp();
    // Ticks the app directly to get a single frame of 2 s. The two loops last 0.4 s together, so
    // the whole timeline goes by in one update.
    a.Tick(2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"0", "1", "2", "0", "1", "2"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysBackAndFiresCallbacksOnTheWayBack) {
    float v = 0;
    Sequence s = Sequence::Create();
    s.Append(Float(nullptr, v, 1, 0.5f)).InsertCallback(0.25f, Mark("mid")).SetLoops(2, LoopType::Yoyo);
    app.Step(4);
    EXPECT_FLOAT_EQ(v, 1);
    app.Step(1);
    // At 0.625 s the way back is 0.125 s old, a quarter of its 0.5 s, so v has fallen from 1 to
    // 0.75.
    EXPECT_FLOAT_EQ(v, 0.75f);
    app.Step(3);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "mid"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, EmptySequenceCompletesOnItsNextUpdate) {
    Sequence s = Sequence::Create();
    Track(s, "s");
    // Having no length does not end it on creation, which leaves time to attach the handlers that
    // Track needs.
    EXPECT_TRUE(s.IsActive());
    app.Step(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"s.complete", "s.kill"}));
}

TEST_F(TweenTest, CompleteRunsPendingCallbacksInTimelineOrderThenCompleteThenKill) {
    float v = 0;
    Tween nested = Float(nullptr, v, 1, 1);
    Track(nested, "nested");
    Sequence s = Sequence::Create();
    s.AppendCallback(Mark("cb0"))
        .Append(nested)
        .InsertCallback(0.5f, Mark("cb0.5"))
        .AppendCallback(Mark("cb1"));
    Track(s, "s");
    app.Step(2); // 0.25: cb0 has fired
    s.Complete();
    EXPECT_FLOAT_EQ(v, 1);
    // The jump from 0.25 s to the end still visits items by time: 0.5 first, then the nested end
    // at 1, then the callback appended after it. Kills follow the sequence's own completion, the
    // nested tween's before the sequence's.
    EXPECT_EQ(events, (std::vector<std::string>{"cb0", "cb0.5", "nested.complete", "cb1", "s.complete",
                                                "nested.kill", "s.kill"}));
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(TweenTest, CompletingAnEndlessSequenceFinishesTheCurrentLoopOnly) {
    Sequence s = Sequence::Create();
    s.AppendCallback(Mark("start")).AppendInterval(1).AppendCallback(Mark("end")).SetLoops(-1);
    app.Step(10); // second loop
    s.Complete();
    // Ten steps are 1.25 s, so the second "start" has already fired. Complete adds the second
    // "end" and begins no third loop.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "start", "end"}));
}

TEST_F(TweenTest, KillStopsASequenceWhereItIsAndKillsItsTweensOnce) {
    float v = 0;
    Tween nested = Float(nullptr, v, 1, 1);
    Track(nested, "nested");
    Sequence s = Sequence::Create();
    s.Append(nested).AppendCallback(Mark("end"));
    Track(s, "s");
    app.Step(4);
    s.Kill();
    // Asking a dead sequence to complete has no effect: v stays at 0.5, "end" is not called and no
    // second kill is recorded.
    s.Kill(true);
    app.Step(8);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"nested.kill", "s.kill"}));
}

TEST_F(TweenTest, NestedTweensAreControlledThroughTheirSequenceOnly) {
    float v = 0;
    Tween nested = Float(nullptr, v, 1, 1);
    Sequence s = Sequence::Create();
    s.Append(nested);
    // Both direct calls are refused with a log message, and the nested tween stays active at its
    // place in the sequence.
    nested.Kill();
    nested.Complete();
    EXPECT_TRUE(nested.IsActive());
    EXPECT_TRUE(app.Logs().Contains("through its sequence"));
    // Started, nested or dead tweens cannot join another sequence; a started sequence takes nothing.
    Sequence other = Sequence::Create();
    other.Append(nested);
    app.Step(1);
    float w = 0;
    s.Append(Float(nullptr, w, 1, 1));
    Sequence::Create().Append(s);
    EXPECT_EQ(app.Logs().CountContaining("cannot change once it has started"), 1);
    // The two refusals are nested, which already belongs to s, and s itself, which has started.
    // The new tween offered to the running s gives the other message.
    EXPECT_EQ(app.Logs().CountContaining("Only a tween that has not started"), 2);
    // With the earlier step this makes 1 s, so v reaching 1 shows that the refused calls did not
    // disturb s.
    app.Step(7);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, DelaysOfNestedTweensArePartOfTheirSlot) {
    float v = 0;
    Sequence s = Sequence::Create();
    s.Append(Float(nullptr, v, 1, 0.5f).SetDelay(0.25f)).AppendCallback(Mark("end"));
    // The delay counts towards the length: 0.25 + 0.5 = 0.75. The callback appended after it
    // therefore waits for the sixth step.
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    app.Step(2);
    EXPECT_FLOAT_EQ(v, 0);
    app.Step(2);
    EXPECT_FLOAT_EQ(v, 0.5f);
    app.Step(2);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

} // namespace
