/*
 * Drives FrameEventRunner and MainThreadEventRunner one app frame at a time and compares the order
 * of the resulting calls. Receivers append "name.call" to one shared list, which a test empties
 * with Take between steps. A listed receiver is started once, then gets its frame call and, if it
 * asks for one, a late call in a second pass; UnRegister only marks it, and the entry leaves the
 * list at the end of a frame's passes. Further tests cover routines that assets run on the runner,
 * actions queued for the main thread, and comparing scriptable enums with names.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/MainThreadEventRunner.h"
#include "framework/core/VorlaneAsset.h"
#include "framework/core/VorlaneScriptableEnum.h"
#include "support/TestApp.h"

using namespace framework::core;

namespace {

// The started and removal flags live in the receiver and not in the runner, so they survive its
// leaving the list and being registered again.
class Receiver : public IFrameEventReceiver {
public:
    Receiver(std::string name, std::vector<std::string>& calls, bool lateFrame = false)
        : _name(std::move(name)), _calls(calls), _lateFrame(lateFrame) {}
    void OnStart() override { Record("Start"); }
    // Records first and then runs the hook, so a hook that throws or changes the registration
    // still leaves its frame call in the list.
    void OnFrame() override {
        Record("Frame");
        if (onFrame) {
            onFrame();
        }
    }
    void OnLateFrame() override { Record("Late"); }
    void OnQuit() override { Record("Quit"); }
    void OnPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    bool HasStarted() const override { return _started; }
    void SetHasStarted(bool started) override { _started = started; }
    bool NeedFrame() const override { return true; }
    bool NeedLateFrame() const override { return _lateFrame; }
    bool WillRemoved() const override { return _willRemoved; }
    void SetWillRemoved(bool willRemoved) override { _willRemoved = willRemoved; }

    std::function<void()> onFrame;

private:
    void Record(const char* what) { _calls.push_back(_name + "." + what); }
    std::string _name;
    // A reference to the fixture's list, shared by all receivers of a test, so the order across
    // receivers can be compared as well.
    std::vector<std::string>& _calls;
    bool _lateFrame;
    bool _started = false;
    bool _willRemoved = false;
};

class FrameEventRunnerTest : public ::testing::Test {
protected:
    // Moves the recorded calls out and leaves the list empty, so each comparison covers only what
    // happened since the previous Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::shared_ptr<Receiver> Make(const std::string& name, bool late = false) {
        return std::make_shared<Receiver>(name, calls, late);
    }
    testing_support::TestApp app;
    std::vector<std::string> calls;
    using Calls = std::vector<std::string>;
};

TEST_F(FrameEventRunnerTest, StartsBeforeTheFirstFrameAndRegistersOnce) {
    FrameEventRunner* runner = FrameEventRunner::Instance();
    auto a = Make("A", true);
    runner->Register(a);
    // The second registration of the same object adds no entry, so each pass calls it once.
    runner->Register(a);
    EXPECT_EQ(runner->Receivers().size(), 1u);
    app.Step(1);
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Frame", "A.Late"}));
    app.Step(1);
    EXPECT_EQ(Take(), (Calls{"A.Frame", "A.Late"}));
}

// B joins while the pass is under way and is left out of it. In the next frame it is started and
// gets its first frame call, after A, which was listed earlier.
TEST_F(FrameEventRunnerTest, AReceiverRegisteredDuringAPassIsFirstCalledNextFrame) {
    FrameEventRunner* runner = FrameEventRunner::Instance();
    auto a = Make("A");
    auto b = Make("B");
    a->onFrame = [&] {
        runner->Register(b);
        a->onFrame = nullptr;
    };
    runner->Register(a);
    app.Step(1);
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Frame"}));
    app.Step(1);
    EXPECT_EQ(Take(), (Calls{"A.Frame", "B.Start", "B.Frame"}));
}

TEST_F(FrameEventRunnerTest, UnRegisterBeforeAFrameStillGetsThatFramesLateCall) {
    FrameEventRunner* runner = FrameEventRunner::Instance();
    auto a = Make("A", true);
    runner->Register(a);
    app.Step(1);
    Take();
    // The mark is set before the frame pass, which skips the frame call but still queues the
    // receiver for the late pass. Removal follows that pass, so the list is empty after the step.
    runner->UnRegister(a.get());
    app.Step(1);
    EXPECT_EQ(Take(), (Calls{"A.Late"})); // queued by the frame pass without a frame call
    EXPECT_TRUE(runner->Receivers().empty());
}

TEST_F(FrameEventRunnerTest, UnRegisterBetweenThePassesSkipsTheLateCall) {
    FrameEventRunner* runner = FrameEventRunner::Instance();
    auto a = Make("A", true);
    // Here the mark appears during the frame pass, after the receiver was called, and the late
    // pass leaves it out. The earlier test, with the mark set before the frame, has the opposite
    // result.
    a->onFrame = [&] { runner->UnRegister(a.get()); };
    runner->Register(a);
    app.Step(1);
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Frame"}));
    EXPECT_TRUE(runner->Receivers().empty());
}

TEST_F(FrameEventRunnerTest, AReRegisteredReceiverKeepsItsMarkAndGoesAgain) {
    FrameEventRunner* runner = FrameEventRunner::Instance();
    app.Step(1); // the runner has started
    auto a = Make("A");
    runner->Register(a);
    runner->UnRegister(a.get());
    app.Step(1);
    EXPECT_TRUE(runner->Receivers().empty());
    // Register accepts the receiver again but does not clear its mark. It is listed for one frame
    // and then dropped without a call.
    runner->Register(a);
    EXPECT_EQ(runner->Receivers().size(), 1u);
    app.Step(1);
    EXPECT_TRUE(runner->Receivers().empty());
    EXPECT_TRUE(Take().empty()); // marked throughout: never called

    // The mark has to be cleared by hand before registering. The receiver then gets its start
    // call, since it was never started while marked.
    a->SetWillRemoved(false);
    runner->Register(a);
    app.Step(1);
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.Frame"}));
}

TEST_F(FrameEventRunnerTest, QuitAndPauseReachEveryListedReceiver) {
    FrameEventRunner* runner = FrameEventRunner::Instance();
    auto started = Make("A");
    runner->Register(started);
    app.Step(1);
    auto fresh = Make("B");
    auto marked = Make("C");
    runner->Register(fresh);
    runner->Register(marked);
    runner->UnRegister(marked.get());
    // Discards A's calls from the first step, so the next comparison holds only pauses and
    // resumes.
    Take();
    app.GetApp().SetPaused(true); // also the unstarted and the marked ones
    app.GetApp().SetPaused(false);
    EXPECT_EQ(Take(), (Calls{"A.Pause", "B.Pause", "C.Pause", "A.Resume", "B.Resume", "C.Resume"}));
    // Quit does not cut the frame short: the step below still runs A's frame and B's start and
    // frame before the quit calls go out.
    engine::Application::Quit();
    app.Step(1); // C leaves at the end of this frame's passes, before the quit
    EXPECT_EQ(Take(), (Calls{"A.Frame", "B.Start", "B.Frame", "A.Quit", "B.Quit"}));
}

TEST_F(FrameEventRunnerTest, AFailingReceiverIsLoggedAndTheRestOfThePassRuns) {
    FrameEventRunner* runner = FrameEventRunner::Instance();
    auto bad = Make("Bad");
    bad->onFrame = [] { throw std::runtime_error("receiver broke"); };
    auto good = Make("Good");
    runner->Register(bad);
    runner->Register(good);
    app.Step(2);
    // The runner starts every receiver before its first frame pass.
    EXPECT_EQ(Take(),
              (Calls{"Bad.Start", "Good.Start", "Bad.Frame", "Good.Frame", "Bad.Frame", "Good.Frame"}));
    // One failure in each of the two frames. The runner keeps the failing receiver in its list and
    // calls it again, so the count is 2 and both receivers remain.
    EXPECT_EQ(app.Logs().CountContaining("receiver broke"), 2);
    EXPECT_EQ(runner->Receivers().size(), 2u);
}

TEST_F(FrameEventRunnerTest, ResetEmptiesTheList) {
    FrameEventRunner* runner = FrameEventRunner::Instance();
    runner->Register(Make("A"));
    // The reset comes before the first frame, so the receiver does not even get its start call.
    runner->Reset();
    app.Step(1);
    EXPECT_TRUE(Take().empty());
}

class RoutineAsset : public VorlaneAsset {};

// Counts before it first suspends, so starting the routine already adds one. It has no end of its
// own and writes through the pointer, so the counter has to outlive it or the routine has to be
// stopped first.
engine::Routine CountFrames(int* frames) {
    while (true) {
        ++*frames;
        co_await engine::NextFrame();
    }
}

TEST_F(FrameEventRunnerTest, AssetRoutinesRunOnTheRunnerCreatedOnDemand) {
    RoutineAsset asset;
    int frames = 0;
    engine::RoutineHandle handle = asset.RunRoutine(CountFrames(&frames));
    EXPECT_EQ(frames, 1); // the first step runs inside the call
    ASSERT_NE(FrameEventRunner::Instance(), nullptr);
    EXPECT_EQ(FrameEventRunner::Instance()->GetGameObject()->Name(), "[framework::core::FrameEventRunner]");
    // One count from the start plus one for each of two frames gives 3. After the stop, two more
    // frames leave it there.
    app.Step(2);
    EXPECT_EQ(frames, 3);
    asset.StopRoutine(handle);
    app.Step(2);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(FrameEventRunnerTest, OnceTheRunnerHasShutDownAssetRoutinesStartNothing) {
    // Instance creates the runner so that there is one to destroy. After the step below, running a
    // routine does not bring a new runner into being: the returned handle is not running and the
    // counter stays 0.
    engine::Destroy(FrameEventRunner::Instance()->GetGameObject());
    app.Step(1);
    RoutineAsset asset;
    int frames = 0;
    EXPECT_FALSE(asset.RunRoutine(CountFrames(&frames)).IsRunning());
    EXPECT_EQ(frames, 0);
}

// One step drains what was queued before it. The second action fails and is logged, so 1 and 3 are
// recorded; the action that 3 queues waits for the next frame and adds 4.
TEST_F(FrameEventRunnerTest, MainThreadActionsRunOncePerFrameInOrderAndFailuresAreContained) {
    MainThreadEventRunner* runner = MainThreadEventRunner::Instance();
    std::vector<int> ran;
    runner->RunInMainThread([&] { ran.push_back(1); });
    runner->RunInMainThread([] { throw std::runtime_error("action broke"); });
    runner->RunInMainThread([&] {
        ran.push_back(3);
        runner->RunInMainThread([&] { ran.push_back(4); }); // queued from an action: next frame
    });
    // Queueing defers the action even when the caller is already on the main thread.
    EXPECT_TRUE(ran.empty());
    app.Step(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(app.Logs().CountContaining("action broke"), 1);
    app.Step(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
    app.Step(1);
    EXPECT_EQ(ran.size(), 3u);

    runner->RunInMainThread([&] { ran.push_back(5); });
    // Drops the waiting action, so 5 is not recorded.
    runner->Reset();
    app.Step(1);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(FrameEventRunnerTest, ActionsQueuedFromOtherThreadsAllArrive) {
    MainThreadEventRunner* runner = MainThreadEventRunner::Instance();
    int count = 0; // touched on the main thread only
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                runner->RunInMainThread([&] { ++count; });
            }
        });
    }
    for (int i = 0; i < 3; ++i) {
        app.Step(1); // runs while the workers queue
    }
    // Joining before the last step guarantees that all 4 times 100 actions are queued by then.
    // That single step runs whatever the earlier three left over, which makes exactly 400.
    for (auto& thread : threads) {
        thread.join();
    }
    app.Step(1);
    EXPECT_EQ(count, 400);
}

class Hue : public VorlaneScriptableEnum {};

// The comparison is case-sensitive and works with the text on either side. It needs no app, so
// this is a plain test without the fixture.
TEST(VorlaneScriptableEnumTest, EqualsItsOwnNameExactly) {
    Hue red;
    red.SetName("Red");
    Hue otherRed;
    otherRed.SetName("Red");
    EXPECT_TRUE(red == "Red");
    EXPECT_FALSE(red != "Red");
    EXPECT_FALSE(red == "red");
    EXPECT_TRUE("Red" == red);
    EXPECT_NE(&red, &otherRed); // identity, not the name, tells two assets apart
}

} // namespace
