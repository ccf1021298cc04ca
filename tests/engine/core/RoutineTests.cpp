/*
 * Checks when coroutine routines start, resume and stop. A Host component offers small routines
 * that log a tag with the current frame number at each step, so an entry such as "next2" shows
 * which tick resumed the routine. Tests start routines through StartRoutine, advance frames with
 * app.Step and compare the log, sometimes clearing it between stages. Frame numbers and elapsed
 * time count from the start of each test's own TestApp.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

struct Host : Component {
    std::vector<std::string> log;
    // Each routine writes "<tag><frame>" at every step, so tests can see which tick resumed it.
    void Mark(const std::string& tag) { log.push_back(tag + std::to_string(Time::FrameCount())); }

    Routine NextFrames(int n) {
        Mark("start");
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            Mark("next");
        }
    }
    Routine Seconds(float s, bool realtime) {
        Mark("start");
        if (realtime) {
            co_await WaitForSecondsRealtime(s);
        } else {
            co_await WaitForSeconds(s);
        }
        Mark("done");
    }
    Routine EndFrames() {
        co_await EndOfFrame();
        Mark("eof");
        co_await EndOfFrame();
        Mark("eof");
    }
    // The condition is taken by value, so the coroutine keeps its own copy while suspended.
    // Whatever a lambda captures by reference must still outlive the wait.
    Routine Until(std::function<bool()> f) {
        co_await WaitUntil(f);
        Mark("until");
    }
    Routine Inner(bool waits) {
        Mark("inner");
        if (waits) {
            co_await NextFrame();
        }
        Mark("innerEnd");
    }
    Routine Outer(bool innerWaits) {
        Mark("outer");
        // Awaiting the inner routine starts it at once. If it never suspends, the outer one
        // carries on in the same pass.
        co_await Inner(innerWaits);
        Mark("outerEnd");
    }
    Routine Throws() {
        Mark("before");
        co_await NextFrame();
        // Thrown after a wait, so the exception arises while the scheduler is resuming the routine
        // and not inside StartRoutine.
        throw std::runtime_error("boom in routine");
    }
    Routine ForEver() {
        while (true) {
            co_await NextFrame();
            Mark("tick");
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Each tick lasts 0.1 seconds. The app is declared before host because members are initialised
    // in order and creating an object needs a running app.
    testing_support::TestApp app{0.1};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    using Log_t = std::vector<std::string>;
};

TEST_F(RoutineTest, StartRunsToFirstWaitAndNextFrameResumesInTheFollowingTick) {
    app.Step(1); // frame 1
    host->StartRoutine(host->NextFrames(2));
    EXPECT_EQ(host->log, (Log_t{"start1"}));
    app.Step(2);
    // Starting in frame 1 logs "start1" inside StartRoutine, and each NextFrame then costs one
    // tick, giving frames 2 and 3.
    EXPECT_EQ(host->log, (Log_t{"start1", "next2", "next3"}));
}

TEST_F(RoutineTest, SecondsCountFromTheIssuingTickInScaledOrUnscaledTime) {
    Time::SetTimeScale(0.5f);
    host->StartRoutine(host->Seconds(0.3f, false)); // issued at time 0
    auto* other = GameObject::Create("O")->AddComponent<Host>();
    other->StartRoutine(other->Seconds(0.3f, true));
    // At half speed, three ticks of 0.1 give 0.15 scaled seconds, short of 0.3, while real time
    // has reached it. The scaled wait needs six ticks: 6 * 0.1 * 0.5 = 0.3.
    app.Step(3); // scaled 0.15, unscaled 0.3
    EXPECT_EQ(other->log, (Log_t{"start0", "done3"}));
    EXPECT_EQ(host->log, (Log_t{"start0"}));
    app.Step(3); // scaled 0.3
    EXPECT_EQ(host->log, (Log_t{"start0", "done6"}));
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameTickAndThenTheNext) {
    struct Starter : Component {
        Host* host;
        void Update() override {
            if (Time::FrameCount() == 2) {
                host->StartRoutine(host->EndFrames());
            }
        }
    };
    GameObject::Create("S")->AddComponent<Starter>()->host = host;
    app.Step(3);
    // The routine starts during the Update of frame 2, before that frame's end, so its first wait
    // finishes in frame 2 and the second in frame 3.
    EXPECT_EQ(host->log, (Log_t{"eof2", "eof3"}));
}

TEST_F(RoutineTest, ConditionAlreadyTrueGoesOnAtOnceOtherwiseCheckedEachFrame) {
    host->StartRoutine(host->Until([] { return true; }));
    EXPECT_EQ(host->log, (Log_t{"until0"}));
    host->log.clear();
    bool flag = false;
    host->StartRoutine(host->Until([&] { return flag; }));
    app.Step(2);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    app.Step(1);
    // The flag was set after frame 2, so the check in frame 3 is the first to see it.
    EXPECT_EQ(host->log, (Log_t{"until3"}));
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndItsCallerGoesOnWhenItEnds) {
    host->StartRoutine(host->Outer(false));
    EXPECT_EQ(host->log, (Log_t{"outer0", "inner0", "innerEnd0", "outerEnd0"})); // same pass
    host->log.clear();
    host->StartRoutine(host->Outer(true));
    EXPECT_EQ(host->log, (Log_t{"outer0", "inner0"}));
    app.Step(1);
    EXPECT_EQ(host->log, (Log_t{"outer0", "inner0", "innerEnd1", "outerEnd1"}));
}

TEST_F(RoutineTest, StopByHandleAllDeactivationAndDestroy) {
    auto a = host->StartRoutine(host->ForEver());
    auto b = host->StartRoutine(host->ForEver());
    app.Step(1);
    host->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    app.Step(1);
    // Both routines log in frame 1. After a is stopped, b alone logs in frame 2.
    EXPECT_EQ(host->log, (Log_t{"tick1", "tick1", "tick2"}));

    host->SetEnabled(false); // clearing enabled does not stop routines
    app.Step(1);
    EXPECT_TRUE(b.IsRunning());
    host->SetEnabled(true);

    auto* parent = GameObject::Create("Parent");
    host->GetTransform()->SetParent(parent->GetTransform());
    // Stopping is permanent: activating the parent again does not revive b, so a new routine is
    // started for the destroy check.
    parent->SetActive(false); // an ancestor's deactivation stops them
    EXPECT_FALSE(b.IsRunning());
    parent->SetActive(true);
    auto c = host->StartRoutine(host->ForEver());
    // The root is now Parent, so the host is destroyed as a descendant and c must end with it.
    Destroy(host->GetGameObject()->GetTransform()->Root()->GetGameObject());
    app.Step(1);
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, StartOnInactiveObjectWarnsAndStartsNothing) {
    host->GetGameObject()->SetActive(false);
    auto h = host->StartRoutine(host->NextFrames(1));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(host->log.empty());
    EXPECT_EQ(app.Logs().Count(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, ThrowingStepIsLoggedAndEndsTheRoutine) {
    auto h = host->StartRoutine(host->Throws());
    // The routine throws in the first tick; the second shows that the app keeps running and does
    // not resume it.
    app.Step(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(app.Logs().Contains("boom in routine"));
    EXPECT_EQ(host->log, (Log_t{"before0"}));
}

} // namespace
