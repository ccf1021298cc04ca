/*
 * Drives a start-up container frame by frame and checks when its steps start, finish and report
 * progress. Steps are added first, then declared dependency types are turned into step references,
 * and then the run begins; from there the app's frames move it forward. The fixture gathers what
 * happens in a text log, a completion counter and a list of progress values, which the tests
 * compare with exact sequences. Other tests cover lookup by type, restarting, progress limits and
 * the warning about a stuck start-up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/LoaderContainer.h"
#include "support/TestApp.h"
#include "tests/framework/core/LoaderTestSteps.h"

using namespace framework::core;
using namespace framework_tests;

namespace {

using Log_t = std::vector<std::string>;

// Steps write to the log through a raw pointer, so the log has to be a fixture member that stays
// put while they run.
class LoaderContainerTest : public ::testing::Test {
protected:
    // The order of these calls becomes the container's list order, which decides the order of
    // starts and of type matches.
    template <class S = TestStep> std::shared_ptr<S> Add(const std::string& name, int frames = 0) {
        auto step = std::make_shared<S>();
        step->Configure(name, &log, frames);
        container->Register(step);
        return step;
    }
    // Subscribes before starting because an empty container completes inside RunInitialize, and a
    // later subscriber would miss it. Calling this twice on one container would count completions
    // double.
    void Run() {
        container->OnInitializeComplete.Subscribe([this] { ++completions; });
        container->OnInitializeProgressing.Subscribe([this](float p) { progress.push_back(p); });
        container->RunInitialize();
    }
    // Empties the log while returning it, so the next check sees just the entries written since
    // this one.
    Log_t Take() { return std::exchange(log, {}); }

    testing_support::TestApp app;
    std::shared_ptr<LoaderContainer> container = std::make_shared<LoaderContainer>();
    Log_t log;
    int completions = 0;
    std::vector<float> progress;
};

TEST_F(LoaderContainerTest, AnEmptyContainerCompletesInsideRunInitialize) {
    Run();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(container->HasCompleted());
    app.Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(progress, (std::vector<float>{1.0f})); // one report, then the routine ends
}

TEST_F(LoaderContainerTest, PreparesEveryStepThenStartsIndependentStepsInTheFirstPassInListOrder) {
    auto a = Add("A", 1);
    auto b = Add("B", 1);
    auto c = Add("C", 1);
    a->SetCompleted(true); // left over from an earlier run
    Run();
    // Preparation of all three steps comes before the first start. A starts like the others, so
    // its leftover completed flag was cleared; had it survived, A would have counted as already
    // done.
    EXPECT_EQ(Take(), (Log_t{"A.loaded", "B.loaded", "C.loaded", "A.start", "B.start", "C.start"}));
    EXPECT_TRUE(a->Running() && b->Running() && c->Running());
    EXPECT_EQ(completions, 0);
    app.Step(1);
    EXPECT_EQ(Take(), (Log_t{"A.end", "B.end", "C.end"}));
    EXPECT_TRUE(a->Completed() && b->Completed() && c->Completed());
    EXPECT_FLOAT_EQ(a->CurrentProgress(), 1.0f);
    EXPECT_TRUE(a->Running()); // only a reset clears it
    app.Step(1);
    EXPECT_EQ(completions, 1); // the pass after the last completion
    app.Step(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoaderContainerTest, DeclaredDependencyTypesOrderTheStepsOverFrames) {
    struct Case {
        const char* name;
        bool reversed;
        int bodyFrames;
        std::vector<int> passesUntilCompleted; // storage, manifest, game: frames after RunInitialize
    };
    // Two-frame bodies give 2, 5, 8: storage starts at 0 and ends in frame 2, after that frame's
    // pass has gone by. Manifest therefore starts in frame 3 and ends in 5, and game runs from 6
    // to 8. When reversed bodies never wait, the first pass meets game and manifest before storage
    // is done, so they move up one pass at a time: 0, 1, 2.
    const std::vector<Case> cases = {
        {"in order, bodies that never wait: one pass", false, 0, {0, 0, 0}},
        {"reversed, bodies that never wait: three passes", true, 0, {0, 1, 2}},
        // the scheduling pass of a frame runs before that frame's step bodies resume
        {"in order, two-frame bodies", false, 2, {2, 5, 8}},
        {"reversed, two-frame bodies", true, 2, {2, 5, 8}},
    };
    for (const auto& test : cases) {
        // A new container drops the previous case's steps and subscriptions; the counter belongs
        // to the fixture and is reset by hand.
        container = std::make_shared<LoaderContainer>();
        completions = 0;
        std::shared_ptr<TestStep> storage, manifest, game;
        if (test.reversed) {
            game = Add<GameStep>("Game", test.bodyFrames);
            manifest = Add<ManifestStep>("Manifest", test.bodyFrames);
            storage = Add<StorageStep>("Storage", test.bodyFrames);
        } else {
            storage = Add<StorageStep>("Storage", test.bodyFrames);
            manifest = Add<ManifestStep>("Manifest", test.bodyFrames);
            game = Add<GameStep>("Game", test.bodyFrames);
        }
        manifest->declared = {engine::Type::Of<StorageStep>()};
        game->declared = {engine::Type::Of<ManifestStep>()};
        // Turns the declared types into entries in dependencies. It has to come after all three
        // steps are registered, and before the run that reads them.
        container->UpdateDependencies();
        Run();
        std::vector<std::shared_ptr<TestStep>> steps = {storage, manifest, game};
        // -1 marks a step not yet seen completed. Frame 0 is checked before the first app step, so
        // a 0 means the step finished inside RunInitialize.
        std::vector<int> completedAt(3, -1);
        for (int frame = 0; frame <= 10; ++frame) {
            for (size_t i = 0; i < steps.size(); ++i) {
                if (completedAt[i] < 0 && steps[i]->Completed()) {
                    completedAt[i] = frame;
                }
                // a step never starts before what it depends on has completed
                for (auto& dependency : steps[i]->dependencies) {
                    EXPECT_TRUE(!steps[i]->Running() || dependency->Completed()) << test.name;
                }
            }
            app.Step(1);
        }
        EXPECT_EQ(completedAt, test.passesUntilCompleted) << test.name;
        EXPECT_EQ(completions, 1) << test.name;
        log.clear();
    }
}

TEST_F(LoaderContainerTest, ReportsTheWeightedMeanOfTheStepsProgressEveryFrame) {
    auto done = Add("Done");
    auto idle = Add("Idle", -1);
    auto half = Add("Half", -1);
    half->reportProgress = 0.5f;
    half->SetWeight(2);
    Run(); // weights 1, 1, 2 with progress 1, 0, 0.5
    ASSERT_EQ(progress.size(), 1u);
    // (1*1 + 1*0 + 2*0.5) / 4 = 0.5.
    EXPECT_FLOAT_EQ(progress.back(), 0.5f);
    app.Step(3);
    // One report from the start of the run plus one for each of the three frames.
    EXPECT_EQ(progress.size(), 4u);
    EXPECT_FLOAT_EQ(progress.back(), 0.5f);
}

TEST_F(LoaderContainerTest, TheLastProgressReportComesInThePassThatSawEveryStepCompleted) {
    Add("A", 1);
    Run();
    app.Step(4);
    // Four frames add a single report: 0 comes from the start, 1 once A has completed, and then
    // reporting ends.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(LoaderContainerTest, WeightsThatSumToZeroReportThePlainMean) {
    auto a = Add("A");
    auto b = Add("B", -1);
    a->SetWeight(0);
    b->SetWeight(0);
    Run();
    // Dividing by a weight sum of 0 has no usable result, so the steps count equally: (1 + 0) / 2
    // = 0.5.
    EXPECT_FLOAT_EQ(progress.back(), 0.5f);
}

TEST_F(LoaderContainerTest, AStuckStartUpWaitsForEverAndNamesTheRunningStepsOnceAfter30Seconds) {
    auto stuck = Add<StorageStep>("Stuck", -1);
    auto waiting = Add<GameStep>("Waiting");
    waiting->declared = {engine::Type::Of<StorageStep>()};
    container->UpdateDependencies();
    Run();
    // The clock stops short of the limit at 29.5 s, and the next call takes it to 30.5 s.
    app.RunFor(29.5);
    EXPECT_EQ(app.Logs().CountContaining("is still running"), 0);
    app.RunFor(1.0);
    EXPECT_TRUE(app.Logs().ContainsExact("Start-up step 'Stuck' is still running 30 s after start-up began"));
    EXPECT_EQ(app.Logs().CountContaining("is still running"),
              1); // the step that never started is not running
    app.RunFor(60);
    EXPECT_EQ(app.Logs().CountContaining("is still running"), 1);
    EXPECT_FALSE(waiting->Running());
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(container->HasCompleted());
}

TEST_F(LoaderContainerTest, UpdateDependenciesPutsTypeMatchesFirstThenWhatWasAddedByHand) {
    auto cloud = Add<CloudStorageStep>("Cloud");
    auto manifest = Add<ManifestStep>("Manifest");
    auto storage = Add<StorageStep>("Storage");
    auto remote = Add<RemoteStep>("Remote");
    auto extra = Add("Extra");
    auto game = Add<GameStep>("Game");
    game->declared = {engine::Type::Of<IRemoteService>(), engine::Type::Of<StorageStep>(),
                      engine::Type::Of<GameStep>(), engine::Type::Of<TestStep>()};
    // UpdateDependencies reads this list and also rewrites it, so what is put here by hand must be
    // carried over into the result.
    game->dependencies = {extra, storage, remote};
    cloud->declared = {engine::Type::Of<StorageStep>()};
    manifest->dependencies = {extra};
    container->UpdateDependencies();

    // Interface, then the base type with its derived step in list order, itself never; the last
    // type matches every other step again; hand-added entries were all matched.
    std::vector<std::shared_ptr<BaseLoader>> expected = {remote,   cloud,   storage, cloud,
                                                         manifest, storage, remote,  extra};
    // The four types give 1 + 2 + 0 + 5 = 8 entries. Duplicates stay: cloud, storage and remote
    // appear twice.
    EXPECT_EQ(game->dependencies, expected);
    // Cloud is itself a StorageStep, but a step is left out of its own matches, as it would
    // otherwise wait for itself.
    EXPECT_EQ(cloud->dependencies, (std::vector<std::shared_ptr<BaseLoader>>{storage}));
    EXPECT_EQ(manifest->dependencies, (std::vector<std::shared_ptr<BaseLoader>>{extra})); // kept at the end
}

TEST_F(LoaderContainerTest, GetProcessGivesTheFirstStepOfTheTypeInListOrder) {
    auto cloud = Add<CloudStorageStep>("Cloud");
    auto storage = Add<StorageStep>("Storage");
    // The derived step answers for its base type because it was registered earlier. Once it is
    // removed, the plain storage step is found.
    EXPECT_EQ(container->GetProcess<StorageStep>(), cloud);
    EXPECT_EQ(container->GetProcess<CloudStorageStep>(), cloud);
    EXPECT_EQ(container->GetProcess<GameStep>(), nullptr);
    container->UnRegister(cloud);
    EXPECT_EQ(container->GetProcess<StorageStep>(), storage);
    EXPECT_EQ(container->GetAllInitializers().size(), 1u);
}

TEST_F(LoaderContainerTest, RunningAgainStopsThePreviousRunAndStartsFromResetSteps) {
    auto slow = Add("Slow", 3);
    Run();
    app.Step(1);
    // Calls the container directly, because Run would subscribe the callbacks a second time.
    container->RunInitialize(); // a second run mid-way
    EXPECT_EQ(Take(), (Log_t{"Slow.loaded", "Slow.start", "Slow.loaded", "Slow.start"}));
    app.Step(3);
    // The new body needs its full three frames again. Had the first body lived on, it would have
    // ended two frames after the restart and logged a second end.
    EXPECT_EQ(Take(), (Log_t{"Slow.end"})); // the first run's body was stopped
    app.Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoaderContainerTest, SetProgressAndUpdateProgressCapAtOne) {
    auto step = Add("Step");
    step->SetProgress(1.5f);
    EXPECT_FLOAT_EQ(step->CurrentProgress(), 1.0f);
    // The limit applies at the top end alone: -0.5 is kept. Adding 0.75 then gives 0.25, and
    // adding 2.0 gives 2.25, which is cut to 1.
    step->SetProgress(-0.5f);
    EXPECT_FLOAT_EQ(step->CurrentProgress(), -0.5f);
    step->UpdateProgress(0.75f);
    EXPECT_FLOAT_EQ(step->CurrentProgress(), 0.25f);
    step->UpdateProgress(2.0f);
    EXPECT_FLOAT_EQ(step->CurrentProgress(), 1.0f);
    step->Reset();
    EXPECT_FLOAT_EQ(step->CurrentProgress(), 0.0f);
}

TEST_F(LoaderContainerTest, LoadingTheContainerAssetResetsItsSteps) {
    auto step = Add("Step");
    step->SetCompleted(true);
    step->SetRunning(true);
    // Clears both flags without any run being started.
    container->OnLoaded();
    EXPECT_FALSE(step->Completed());
    EXPECT_FALSE(step->Running());
}

} // namespace
