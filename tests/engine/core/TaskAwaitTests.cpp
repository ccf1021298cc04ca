#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Owned by nobody: it runs to its end whoever waits for it.
Task<int> Doubled(TaskSource<int>* source) {
    int v = co_await *source;
    co_return v * 2;
}

Task<int> Ready(int v) {
    co_return v;
}

struct Flow : Component {
    std::vector<std::string> log;
    TaskSource<int>* source = nullptr;
    // "<what>@<frame>/<phase>", so a test sees which tick and which phase resumed the step.
    void Mark(const std::string& what) {
        log.push_back(what + "@" + std::to_string(Time::FrameCount()) + "/" +
                      std::to_string(Runtime::Get().currentPhase));
    }

    Task<int> Fetch() { // owned by this component
        int v = co_await *source;
        co_return v + 1;
    }
    Task<int> Failing() {
        co_await *source;
        throw std::runtime_error("fetch failed");
    }

    Routine AwaitFree() {
        Mark("start");
        int ready = co_await Ready(5);
        Mark("inline " + std::to_string(ready));
        int v = co_await Doubled(source);
        Mark("got " + std::to_string(v));
        int again = co_await *source; // a finished source goes on inline
        Mark("source " + std::to_string(again));
        co_await NextFrame();
        Mark("next");
    }
    Routine AwaitSource(TaskSource<int>* other) {
        int v = co_await *other;
        Mark("source " + std::to_string(v));
        co_await NextFrame();
        Mark("next");
    }
    Routine AwaitOther(Flow* other, bool failing) {
        try {
            int v = failing ? co_await other->Failing() : co_await other->Fetch();
            Mark("got " + std::to_string(v));
        } catch (const TaskCancelled&) {
            Mark("cancelled");
        } catch (const std::exception& e) {
            Mark(e.what());
        }
        co_await NextFrame();
        Mark("after");
    }

    // A task of a live component awaiting another component's task.
    Task<> ShowWhileLoading(Flow* other) {
        Mark("shown");
        try {
            co_await other->Fetch();
        } catch (const TaskCancelled&) {
            Mark("cancelled");
        }
        Mark("hidden");
    }
    // Awaits its own task: both go with this component.
    Task<> Chain() {
        co_await Fetch();
        Mark("after own");
    }

    // Awaits whatever "current" holds when it starts, from a routine or from a task.
    Task<int> current;
    Routine RoutineAwaitsCurrent() {
        int v = co_await current;
        Mark("routine " + std::to_string(v));
    }
    Task<> TaskAwaitsCurrent() {
        int v = co_await current;
        Mark("task " + std::to_string(v));
    }
    template <class Empty> Routine RoutineAwaitsEmpty() {
        try {
            Empty empty;
            co_await empty;
            Mark("went on");
        } catch (const std::logic_error& e) {
            Mark(e.what());
        }
    }
    template <class Empty> Task<> TaskAwaitsEmpty() {
        Empty empty;
        co_await empty;
        Mark("went on");
    }
};

class TaskAwaitTest : public ::testing::Test {
protected:
    Flow* NewFlow(const char* name) {
        auto* f = GameObject::Create(name)->AddComponent<Flow>();
        f->source = &source;
        return f;
    }
    testing_support::TestApp app{0.1};
    TaskSource<int> source;
    Flow* flow = NewFlow("Flow");
    using Log_t = std::vector<std::string>;
};

TEST_F(TaskAwaitTest, ARoutineAwaitingATaskIsResumedByTheRoutineScheduler) {
    RoutineHandle h = flow->StartRoutine(flow->AwaitFree());
    TaskSource<int> other;
    RoutineHandle s = flow->StartRoutine(flow->AwaitSource(&other));
    app.Step(1);
    source.SetResult(21);
    other.SetResult(7);
    app.Step(1); // the transfers finish in phase 3; the routines go on in phase 6
    EXPECT_TRUE(h.IsRunning());
    app.Step(1);
    EXPECT_EQ(flow->log, (Log_t{"start@0/0", "inline 5@0/0", "got 42@2/6", "source 21@2/6", "source 7@2/6",
                                "next@3/6", "next@3/6"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(s.IsRunning());
    EXPECT_EQ(app.Logs().Count(LogLevel::Error), 0);
}

TEST_F(TaskAwaitTest, ARoutineWaitingForATaskStopsWithItsOwner) {
    RoutineHandle h = flow->StartRoutine(flow->AwaitFree());
    TaskSource<int> other;
    flow->StartRoutine(flow->AwaitSource(&other));
    Destroy(flow->GetGameObject());
    app.Step(1);
    EXPECT_FALSE(h.IsRunning());
    source.SetResult(1); // the task still finishes, with nobody left to resume (AddressSanitizer checks it)
    other.SetResult(1);
    app.Step(3);
    EXPECT_EQ(app.Logs().Count(LogLevel::Error), 0);
}

TEST_F(TaskAwaitTest, ARoutineGetsTheFailureOrCancellationOfTheTaskItAwaits) {
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing" : "cancelled");
        TaskSource<int> src;
        Flow* other = NewFlow("Other");
        other->source = &src;
        Flow* waiter = NewFlow("Waiter");
        waiter->StartRoutine(waiter->AwaitOther(other, failing));
        if (failing) {
            src.SetResult(0);
        } else {
            Destroy(other->GetGameObject()); // its pending task is cancelled
        }
        app.Step(3);
        EXPECT_EQ(waiter->log.size(), 2u);
        EXPECT_EQ(waiter->log.at(0).substr(0, waiter->log[0].find('@')),
                  failing ? "fetch failed" : "cancelled");
        EXPECT_EQ(waiter->log.at(1).substr(0, 5), "after");
    }
}

// The awaited task's owner goes; the awaiter lives on and its clean-up runs, whether the awaited task
// would have resumed later or never.
TEST_F(TaskAwaitTest, AnAwaiterThatLivesOnGetsTheCancellationOfTheTaskItAwaits) {
    for (bool completesLater : {false, true}) {
        SCOPED_TRACE(completesLater ? "completes later" : "never completes");
        TaskSource<int> src;
        Flow* loader = NewFlow("Loader");
        loader->source = &src;
        Flow* panel = NewFlow("Panel");
        Task<> shown = panel->ShowWhileLoading(loader);
        Destroy(loader->GetGameObject());
        app.Step(1);
        if (completesLater) {
            src.SetResult(3);
        }
        app.Step(2);
        EXPECT_EQ(panel->log, (Log_t{"shown@" + std::to_string(Time::FrameCount() - 3) + "/0",
                                     "cancelled@" + std::to_string(Time::FrameCount() - 1) + "/3",
                                     "hidden@" + std::to_string(Time::FrameCount() - 1) + "/3"}));
        EXPECT_TRUE(shown.IsDone());
        EXPECT_FALSE(shown.IsCancelled());
    }
}

TEST_F(TaskAwaitTest, AnAwaiterOwnedByTheSameDestroyedComponentIsCancelledSilently) {
    Task<> chain = flow->Chain();
    Destroy(flow->GetGameObject());
    app.Step(1);
    source.SetResult(1);
    app.Step(2);
    EXPECT_TRUE(chain.IsCancelled());
    EXPECT_THROW(chain.Result(), TaskCancelled);
}

// The awaiter reads the task it awaited, not the one its variable holds by the time that task ends.
TEST_F(TaskAwaitTest, AnAwaitReadsTheTaskItAwaitedWhenItsVariableIsReplaced) {
    TaskSource<int> later;
    flow->current = Doubled(&source);
    flow->StartRoutine(flow->RoutineAwaitsCurrent());
    Task<> waiting = flow->TaskAwaitsCurrent();
    flow->current = Doubled(&later); // a newer request takes the member's place
    later.SetResult(50);
    app.Step(1);
    source.SetResult(21);
    app.Step(3);
    ASSERT_EQ(flow->log.size(), 2u);
    EXPECT_EQ(flow->log[0].substr(0, flow->log[0].find('@')), "task 42");
    EXPECT_EQ(flow->log[1].substr(0, flow->log[1].find('@')), "routine 42");
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_FALSE(waiting.IsFaulted());
    EXPECT_EQ(flow->current.Result(), 100);
    EXPECT_EQ(app.Logs().Count(LogLevel::Error), 0);
}

// A default-constructed or moved-from task never ran: awaiting it fails at once, with a message that says so.
TEST_F(TaskAwaitTest, AwaitingAnEmptyTaskFailsWithAClearError) {
    flow->StartRoutine(flow->RoutineAwaitsEmpty<Task<int>>());
    flow->StartRoutine(flow->RoutineAwaitsEmpty<Task<>>());
    Task<> ofValue = flow->TaskAwaitsEmpty<Task<int>>();
    Task<> ofNothing = flow->TaskAwaitsEmpty<Task<>>();
    app.Step(1);
    ASSERT_EQ(flow->log.size(), 2u);
    for (const std::string& line : flow->log) {
        EXPECT_NE(line.find("An empty task was awaited"), std::string::npos) << line;
    }
    for (Task<>* task : {&ofValue, &ofNothing}) {
        EXPECT_TRUE(task->IsFaulted());
        EXPECT_THROW(task->Result(), std::logic_error);
    }
    Task<int> empty;
    EXPECT_THROW(empty.Result(), std::logic_error);
}

} // namespace
