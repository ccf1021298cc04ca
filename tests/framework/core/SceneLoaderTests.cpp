/*
 * Runs a SceneLoader inside a simulated app and checks when it starts its container and what it
 * passes on. The fixture puts two steps in one container and gathers results in three lists: log
 * is filled by the steps, progress and completed by the loader's events. Tests move frames forward
 * with Step or RunUntil, so where an expectation stands between those calls decides which moment
 * it sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/core/SceneLoader.h"
#include "support/TestApp.h"
#include "tests/framework/core/LoaderTestSteps.h"

using namespace framework::core;
using namespace framework_tests;

namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        container->SetName("StartupHub");
        first->Configure("First", &log, 1);
        second->Configure("Second", &log, 1);
        // Second depends on the type of First, so First has to start before it.
        second->declared = {engine::Type::Of<StorageStep>()};
        // Registered in the opposite order on purpose: the loaded entries in the log follow
        // registration, Second then First, while the start order follows the dependency.
        container->Register(second);
        container->Register(first);
        container->UpdateDependencies();
        // Any value but 60 would do; it lets the tests see that the loader changed the rate.
        engine::Application::SetTargetFrameRate(30);
    }
    // The loader does not run until its first frame, so setting the container and subscribing
    // after AddComponent is early enough. A caller must not step the app in between.
    SceneLoader* MakeLoader(bool runAtStartup = true) {
        auto* loader = engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
        loader->SetLoader(container);
        loader->SetRunAtStartup(runAtStartup);
        loader->OnProgress.Subscribe(
            [this](const std::string& hub, float p) { progress.emplace_back(hub, p); });
        loader->OnCompleted.Subscribe([this](const std::string& hub) { completed.push_back(hub); });
        return loader;
    }

    testing_support::TestApp app;
    std::shared_ptr<LoaderContainer> container = std::make_shared<LoaderContainer>();
    std::shared_ptr<StorageStep> first = std::make_shared<StorageStep>();
    std::shared_ptr<GameStep> second = std::make_shared<GameStep>();
    std::vector<std::string> log;
    std::vector<std::pair<std::string, float>> progress;
    std::vector<std::string> completed;
};

TEST_F(SceneLoaderTest, RunsItsContainerBeforeTheFirstFrameAndForwardsProgressAndCompletion) {
    MakeLoader();
    EXPECT_TRUE(log.empty()); // nothing before its first frame
    app.Step(1);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(log, (std::vector<std::string>{"Second.loaded", "First.loaded", "First.start"}));
    ASSERT_TRUE(app.RunUntil([&] { return !completed.empty(); }, 1.0));
    EXPECT_EQ(completed, (std::vector<std::string>{"StartupHub"}));
    EXPECT_TRUE(first->Completed() && second->Completed());
    // One report a frame until the completion, which comes first in its frame: the container's
    // closing report of 1 is not forwarded.
    using Report = std::pair<std::string, float>;
    // With two steps, 0.5 matches one of them done, and it repeats for the frames in which the
    // other is still working.
    EXPECT_EQ(progress,
              (std::vector<Report>{
                  {"StartupHub", 0.0f}, {"StartupHub", 0.5f}, {"StartupHub", 0.5f}, {"StartupHub", 0.5f}}));

    size_t reports = progress.size();
    app.Step(3);
    EXPECT_EQ(progress.size(), reports); // nothing after the completion
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(SceneLoaderTest, ASecondRunWhileRunningIsIgnoredAndARunAfterCompletionStartsOver) {
    SceneLoader* loader = MakeLoader();
    app.Step(1);
    loader->Run();
    // An accepted second run would have logged the start again and made this 2.
    EXPECT_EQ(std::count(log.begin(), log.end(), "First.start"), 1);
    ASSERT_TRUE(app.RunUntil([&] { return !completed.empty(); }, 1.0));

    // Emptied so that the comparison below sees the second run alone. No Step follows Run before
    // that comparison, so resetting, loading and the first start all happen inside the call.
    log.clear();
    loader->Run();
    EXPECT_FALSE(second->Completed()); // the steps were reset
    EXPECT_EQ(log, (std::vector<std::string>{"Second.loaded", "First.loaded", "First.start"}));
    // The completed list was not cleared, so the second completion is its second entry.
    ASSERT_TRUE(app.RunUntil([&] { return completed.size() == 2; }, 1.0));
    EXPECT_EQ(completed.back(), "StartupHub");
}

TEST_F(SceneLoaderTest, WithoutRunAtStartupOnlyTheFrameRateIsSet) {
    MakeLoader(false);
    app.Step(3);
    // The rate is set apart from the run, so turning off the automatic start does not turn this
    // off.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(progress.empty());
}

TEST_F(SceneLoaderTest, RunWithoutAContainerReportsAnErrorAndDoesNothing) {
    SceneLoader* loader = MakeLoader(false);
    loader->SetLoader(nullptr);
    loader->Run();
    EXPECT_TRUE(app.Logs().Contains("has no loader container"));
    loader->SetLoader(container);
    loader->Run(); // not left marked as running
    // Checked without a Step, because Run starts the container at once.
    EXPECT_FALSE(log.empty());
}

TEST_F(SceneLoaderTest, ADestroyedLoaderNoLongerListensToItsContainer) {
    SceneLoader* loader = MakeLoader();
    app.Step(1);
    engine::Destroy(loader->GetGameObject());
    // Destruction takes effect during this step, after which the loader pointer must not be used.
    // The container lives on because the fixture shares ownership of it.
    app.Step(1);
    EXPECT_FALSE(container->OnInitializeComplete.HasSubscribers());
    EXPECT_FALSE(container->OnInitializeProgressing.HasSubscribers());
    app.Step(5); // the container finishes without calling into it
    EXPECT_TRUE(container->HasCompleted());
}

TEST_F(SceneLoaderTest, ThePerSceneLoaderIsFoundThroughItsAccessor) {
    // The loader built here is not told to run at startup, so the final wait relies on that being
    // the default.
    engine::SceneManager::Register("Loading", [this] {
        auto* loader = engine::GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
        loader->SetLoader(container);
    });
    app.LoadScene("Loading");
    ASSERT_NE(SceneLoader::Instance(), nullptr);
    // The same container shows that the accessor found the loader of the scene and did not make a
    // new one.
    EXPECT_EQ(SceneLoader::Instance()->GetLoader(), container);
    ASSERT_TRUE(app.RunUntil([&] { return container->HasCompleted(); }, 1.0));
}

} // namespace
