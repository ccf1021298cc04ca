#include <gtest/gtest.h>

#include <memory>
#include <string>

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

} // namespace
