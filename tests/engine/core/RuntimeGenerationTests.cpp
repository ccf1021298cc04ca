/*
 * Checks that the runtime's generation number stays constant across ticks and grows when a new app
 * replaces a destroyed one, using two TestApps in turn.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

TEST(RuntimeGenerationTest, EachAppHasANewerWorldThanTheOneBefore) {
    unsigned long long first = 0;
    {
        testing_support::TestApp app;
        first = Runtime::Get().Generation();
        app.Step(3);
        EXPECT_EQ(Runtime::Get().Generation(), first); // ticks do not change it
    }
    testing_support::TestApp next;
    EXPECT_GT(Runtime::Get().Generation(), first);
}

} // namespace
