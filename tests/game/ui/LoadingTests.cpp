/*
 * Steps an app frame by frame through the loading flow and checks the progress bar, the waiting
 * spinner and the hand-over from the "Loading" scene to "MainMenu". One fixture builds the bar and
 * view manager alone at a fixed frame time, so that step counts can be exact. The other registers
 * a whole scene around a start-up step of adjustable length, which decides whether the loader ends
 * during the splash or after it. That length has to be set before the scene is loaded. Both
 * fixtures run the shared shell set-up first and add their own objects on top.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/core/ApplicationStartLoader.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/SceneLoader.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/LoadingNetwork.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/LoadingSceneController.h"
#include "game/ui/LoadingScreenPrefab.h"
#include "game/ui/SharedServicesPrefab.h"
#include "game/ui/SplashScreenFirst.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"
#include "tests/game/ui/ShellFixture.h"

namespace shell_tests {

// A start-up step that takes a number of frames and reports half way after the first.
class SlowStep : public framework::core::ApplicationStartLoader {
public:
    // Read while the routine runs, so a test sets it before loading the scene. With 30 frames the
    // reports go 1/30, 2/30 and so on up to 1; with 1 frame the first report is already 1.
    int frames = 30;
    engine::Routine InitializeBody() override {
        for (int i = 0; i < frames; ++i) {
            co_await engine::NextFrame();
            SetProgress(static_cast<float>(i + 1) / frames);
        }
    }
};
MENAGERIE_TYPE(SlowStep, "shell_tests::SlowStep", framework::core::ApplicationStartLoader)

namespace {

using framework::core::ServiceLocator;
using game::ui::LoadingProgressBar;

// The bar steps once per frame at 0.02 s a frame.
class ProgressBarTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The frame time is fixed before the bar is built; the step counts and waiting times in
        // these tests are worked out from it.
        app = std::make_unique<testing_support::TestApp>(0.02);
        viewManager = game::ui::ViewManagerPrefab::Build();
        bar = game::ui::LoadingScreenPrefab::BuildProgressBar();
        // The tests start from an active object, so finding it inactive later means that the bar
        // hid itself.
        bar->GetGameObject()->SetActive(true);
    }
    // Ticks until the bar has not moved for a few frames; its resting value.
    float Settle() {
        // No progress in these tests is negative, so the first tick cannot count as standing
        // still.
        float last = -1;
        // Counts ticks in a row with exactly the same value; any movement sets the count back to
        // 0. There is no time limit, so the target has to be one at which the bar comes to rest.
        for (int still = 0; still < 5;) {
            app->Step();
            still = bar->CurrentProcess() == last ? still + 1 : 0;
            last = bar->CurrentProcess();
        }
        return last;
    }

    game::ui::ViewManager* viewManager = nullptr;
    LoadingProgressBar* bar = nullptr;
};

TEST_F(ProgressBarTest, ItRegistersItselfAndSurvivesSceneLoads) {
    EXPECT_EQ(ServiceLocator::Get<LoadingProgressBar>("default"), bar);
    EXPECT_TRUE(bar->GetGameObject()->SurvivesSceneLoads());
}

TEST_F(ProgressBarTest, AHalfWayTargetStopsJustPastItsFloatSumUntilRaised) {
    int completed = 0;
    bar->StartRun([&](const std::string& hubId) {
        EXPECT_EQ(hubId, "");
        ++completed;
    });
    EXPECT_TRUE(viewManager->IsPendingShowView());
    EXPECT_FLOAT_EQ(bar->CurrentProcess(), 0.02f); // the first step is taken at once
    bar->SetProgressValue("hub", 0.5f);

    // Adds 0.02f step by step, as the bar does, because the rounding of each addition matters: a
    // single 25 * 0.02f need not give the same bits, and the comparison below is exact.
    float expected = 0;
    for (int i = 0; i < 25; ++i) {
        expected += 0.02f;
    }
    ASSERT_GT(expected, 0.5f); // 0.50000006 in single precision
    EXPECT_EQ(Settle(), expected);

    bar->SetProgressValue("hub", 0.3f); // lower: ignored
    // The target is still 0.5, so a late, lower report cannot pull the bar back.
    EXPECT_FLOAT_EQ(bar->NextProcess(), 0.5f);
    bar->SetProgressValue("hub", 0.5f); // not above the current progress: ignored too
    EXPECT_EQ(Settle(), expected);
    EXPECT_EQ(completed, 0);

    bar->SetProgressValue("hub", 1);
    // The remaining half needs about 25 frames, or 0.5 s, well within the 2 s limit.
    ASSERT_TRUE(app->RunUntil([&] { return completed == 1; }, 2));
    // The last step may carry the value past 1, so this is a lower bound and not an equality.
    EXPECT_GE(bar->CurrentProcess(), 1.0f);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
}

TEST_F(ProgressBarTest, FromZeroToFullTakesFiftyOneStepsThenHidesHalfASecondLater) {
    int ticks = 0;
    int completedAt = -1;
    // The count goes up after Step returns, so a callback that fires inside a step records how
    // many steps had finished before it.
    bar->StartRun([&](const std::string&) { completedAt = ticks; });
    bar->SetProgressValue("", 1);
    // The limit of 200 ends the loop if the run never completes; completedAt then stays -1 and the
    // check below fails.
    while (completedAt < 0 && ticks < 200) {
        app->Step();
        ++ticks;
    }
    // 0.02 x 50 in single precision is 0.9999996: the 51st step, 50 ticks after the start, fills it.
    EXPECT_EQ(completedAt, 50);
    // 51 steps of 0.02 make 1.02: the value is not cut off at 1.
    EXPECT_FLOAT_EQ(bar->CurrentProcess(), 1.02f);
    EXPECT_TRUE(viewManager->IsPendingShowView());
    // The two waits bracket the half-second delay: still visible 0.4 s after completion, hidden by
    // 0.6 s. The pending state of the view manager ends together with the bar.
    app->RunFor(0.4);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    app->RunFor(0.2);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(viewManager->IsPendingShowView());
    // The slider is back at zero, so the next run does not open with a full bar.
    EXPECT_FLOAT_EQ(bar->MainSlider()->Value(), 0);
}

TEST_F(ProgressBarTest, TheSpinnerShowsItsAnimationOnlyAfterItsDelay) {
    game::ui::LoadingNetwork* spinner = viewManager->GetLoadingNetwork();
    // The first showing lasts 0.3 s, less than this delay. The further second of waiting would
    // reveal a delay that kept running after the spinner was hidden.
    spinner->SetDelayTime(0.5f);
    engine::GameObject* anim = spinner->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject();
    viewManager->ShowWaitingView(true);
    app->RunFor(0.3);
    viewManager->ShowWaitingView(false);
    app->RunFor(1);
    EXPECT_FALSE(anim->ActiveSelf());
    EXPECT_FALSE(spinner->GetGameObject()->ActiveSelf());

    viewManager->ShowWaitingView(true);
    // 0.6 s is past the 0.5 s delay, counted from this second showing.
    app->RunFor(0.6);
    EXPECT_TRUE(anim->ActiveSelf());
}

// The whole "Loading" scene: splash, loader screen, bar, then "MainMenu".
class LoadingSceneTest : public ShellFixture {
protected:
    // Scenes are registered here but not loaded, which leaves each test free to change the step
    // first. The fixture keeps the container and the step, and the scene's loader gets the same
    // container.
    void SetUp() override {
        ShellFixture::SetUp();
        container = std::make_shared<framework::core::LoaderContainer>();
        container->SetName("TestLoader");
        step = std::make_shared<SlowStep>();
        container->Register(step);
        engine::SceneManager::Register("Loading", [this] {
            game::ui::SharedServicesPrefab::Build();
            auto* loader =
                engine::GameObject::Create("SceneLoader")->AddComponent<framework::core::SceneLoader>();
            loader->SetLoader(container);
            game::ui::LoadingScreenPrefab::Build(loader);
        });
        // An empty scene is enough, since the tests look at no more than its name.
        engine::SceneManager::Register("MainMenu", [] {});
    }
    void TearDown() override {
        // The "Loading" builder captures this fixture, so the registration has to go before the
        // fixture does.
        engine::SceneManager::ClearRegistrations();
        ShellFixture::TearDown();
    }
    std::shared_ptr<framework::core::LoaderContainer> container;
    std::shared_ptr<SlowStep> step;
};

TEST_F(LoadingSceneTest, SplashThenLoaderThenTheBarLoadsTheMainMenu) {
    step->frames = 300; // five seconds: still running when the loader screen appears
    app->LoadScene("Loading");
    auto* splash = engine::FindObjectOfType<game::ui::SplashScreenFirst>();
    ASSERT_NE(splash, nullptr);
    // Two samples bracket the change of screens: at 0.9 s the splash is alone, at 2.2 s it is gone
    // and the loading controller exists.
    app->RunFor(0.9);
    EXPECT_TRUE(splash->GetGameObject()->ActiveSelf());
    EXPECT_EQ(engine::FindObjectOfType<game::ui::LoadingSceneController>(), nullptr);
    app->RunFor(1.3);
    EXPECT_FALSE(splash->GetGameObject()->ActiveSelf());
    ASSERT_NE(engine::FindObjectOfType<game::ui::LoadingSceneController>(), nullptr);

    auto* bar = ServiceLocator::Get<LoadingProgressBar>("default");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    auto* audio = ServiceLocator::Get<game::ui::AudioManager>("default");
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->BackgroundAudio()->Clip(), nullptr);
    EXPECT_EQ(audio->BackgroundAudio()->Clip()->Name(), "bgm_main");

    // The bar follows the loader's progress and waits below full while the step runs.
    app->RunFor(1.5);
    // About 3.7 s of the step's five have passed, so the bar has to be well under way but cannot
    // be full. The bounds are wide because the bar trails the reports in steps of its own.
    EXPECT_GT(bar->CurrentProcess(), 0.3f);
    EXPECT_LT(bar->CurrentProcess(), 1.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");

    ASSERT_TRUE(app->RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 6));
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf()); // it survives the load and hides half a second later
    app->RunFor(0.6);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
    // The same object answers after the scene change, so the audio service was carried over and
    // not built again.
    EXPECT_EQ(ServiceLocator::Get<game::ui::AudioManager>("default"), audio);
}

TEST_F(LoadingSceneTest, ALoaderThatFinishedDuringTheSplashStillFillsTheBar) {
    // The step reports 1 after a single frame, long before the loading screen appears. The main
    // menu is reached in time if the bar also takes up progress made before it existed.
    step->frames = 1;
    app->LoadScene("Loading");
    ASSERT_TRUE(app->RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 5));
}

} // namespace
} // namespace shell_tests
