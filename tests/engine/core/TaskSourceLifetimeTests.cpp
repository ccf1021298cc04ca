#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Task.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

Task<std::string> AwaitSource(Task<std::string> waiting) {
    std::string value = co_await waiting;
    co_return value + "!";
}

// A source may go away once it has delivered its result: the waiter's task alone keeps the shared state.
TEST(TaskSourceLifetimeTest, AWaiterOutlivesItsSource) {
    testing_support::TestApp app;
    auto source = std::make_unique<TaskSource<std::string>>();
    Task<std::string> outer = AwaitSource(source->GetTask());
    source->SetResult(std::string(64, 'x'));
    source.reset();
    app.Step();
    ASSERT_TRUE(outer.IsDone());
    EXPECT_EQ(outer.Result(), std::string(64, 'x') + "!");
}

// Counts the frames alive: one lives in each waiting task below.
struct FrameMark {
    int* alive;
    explicit FrameMark(int* a) : alive(a) { ++*alive; }
    FrameMark(const FrameMark&) = delete;
    ~FrameMark() { --*alive; }
};

Task<int> AwaitInFrame(Task<int> waiting, int* alive) {
    FrameMark mark(alive);
    co_return co_await waiting;
}

struct Owner : Component {
    int* alive = nullptr;
    Task<int> Await(TaskSource<int>* source) {
        FrameMark mark(alive);
        co_return co_await *source;
    }
};

// A task whose answer came but whose resume had not run when the app ended goes with the app; so does the
// task awaiting it.
TEST(TaskSourceLifetimeTest, TasksWhoseResumeTheEndingAppDropsAreFreed) {
    int alive = 0;
    {
        testing_support::TestApp app;
        TaskSource<int> source;
        AwaitInFrame(AwaitInFrame(source.GetTask(), &alive), &alive); // held by their bodies alone
        EXPECT_EQ(alive, 2);
        source.SetResult(1);
    }
    EXPECT_EQ(alive, 0);
}

// A source that goes unset can no longer answer: a task waiting for it whose owner went is freed once the
// last copy of the source has gone.
TEST(TaskSourceLifetimeTest, AnAbandonedSourceFreesTheWaitersWhoseOwnerWent) {
    testing_support::TestApp app;
    int alive = 0;
    auto* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    owner->alive = &alive;
    auto source = std::make_unique<TaskSource<int>>();
    TaskSource<int> copy = *source;
    owner->Await(source.get());
    owner->Await(source.get());
    EXPECT_EQ(alive, 2);
    Destroy(owner->GetGameObject());
    app.Step();
    source.reset();
    app.Step();
    EXPECT_EQ(alive, 2); // the copy could still answer
    copy = TaskSource<int>();
    app.Step();
    EXPECT_EQ(alive, 0);
}

} // namespace
