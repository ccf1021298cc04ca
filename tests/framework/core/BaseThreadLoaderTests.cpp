/*
 * Checks a loading step that works on its own thread while its progress and completion show up on
 * the main thread. The tests start it through a LoaderContainer and step the app, since the
 * worker's values are only copied over during a frame. Two atomic flags pace the worker: it raises
 * halfway once its progress is written and then waits for release.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "framework/core/BaseThreadLoader.h"
#include "framework/core/LoaderContainer.h"
#include "support/TestApp.h"

using namespace framework::core;

namespace {

// Work that reports half way, then waits for the test to let it finish.
class GatedThreadStep : public BaseThreadLoader {
public:
    std::atomic<bool> release{false};
    std::atomic<bool> halfway{false};
    // Not atomic, so it must be set before RunInitialize starts the worker.
    bool fail = false;
    void ThreadUpdate() override {
        SafeSetProgress(0.25f);
        // Adds to the value set just before: 0.25 + 0.25 is the 0.5 the test expects.
        SafeUpdateProgress(0.25f);
        halfway = true;
        while (!release) {
            std::this_thread::yield();
        }
        if (fail) {
            throw std::runtime_error("worker broke");
        }
    }
};

// Ticks until the condition holds; the worker runs on its own, so allow many frames.
bool StepUntil(testing_support::TestApp& app, const std::function<bool()>& condition) {
    // The limit turns a worker that never gets there into a failed assertion instead of a hang.
    for (int i = 0; i < 200000 && !condition(); ++i) {
        app.Step(1);
    }
    return condition();
}

TEST(BaseThreadLoaderTest, CopiesTheWorkersProgressAndCompletesOnTheMainThreadAfterIt) {
    testing_support::TestApp app;
    auto step = std::make_shared<GatedThreadStep>();
    auto container = std::make_shared<LoaderContainer>();
    container->Register(step);
    int completions = 0;
    container->OnInitializeComplete.Subscribe([&] { ++completions; });
    container->RunInitialize();
    EXPECT_TRUE(step->Running());

    ASSERT_TRUE(StepUntil(app, [&] { return step->halfway.load(); }));
    // The flag may have been seen before a frame copied the progress, so one more is run.
    app.Step(1);
    EXPECT_FLOAT_EQ(step->CurrentProgress(), 0.5f);
    EXPECT_FALSE(step->Completed());

    step->release = true;
    ASSERT_TRUE(StepUntil(app, [&] { return step->Completed(); }));
    EXPECT_FLOAT_EQ(step->CurrentProgress(), 1.0f);
    // The step completes first; the container may need another frame to notice and report it,
    // once.
    app.Step(1);
    EXPECT_EQ(completions, 1);

    step->Reset();
    EXPECT_FLOAT_EQ(step->CurrentProgress(), 0.0f);
}

TEST(BaseThreadLoaderTest, AWorkerThatThrowsIsLoggedAndTheStepStaysRunning) {
    testing_support::TestApp app;
    auto step = std::make_shared<GatedThreadStep>();
    step->fail = true;
    step->release = true;
    auto container = std::make_shared<LoaderContainer>();
    container->Register(step);
    container->RunInitialize();
    ASSERT_TRUE(StepUntil(app, [&] { return app.Logs().Contains("worker broke"); }));
    app.Step(10);
    // After a throw the step never completes, so whoever waits for its completion goes on waiting.
    EXPECT_TRUE(step->Running());
    EXPECT_FALSE(step->Completed());
}

} // namespace
