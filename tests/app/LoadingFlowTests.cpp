#include <gtest/gtest.h>

#include "PngPixels.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/ClientApp.h"
#include "app/LoadingScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Screen.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/LogoutCommand.h"
#include "game/ui/AudioManager.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/LoadingSceneController.h"
#include "game/ui/NetworkCheck.h"
#include "game/ui/PoolingManager.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace {

using app_tests::PixelAt;

bool IsBarGreen(SDL_Color c) {
    return c.g > 150 && c.r < 120 && c.b < 150;
}

// The client's scenes over its shipped data, with a fresh data folder and service registry.
class LoadingFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::os::Paths::SetDataDir(folder.Path());
        engine::os::Preferences::Reload();
        framework::core::ServiceLocator::Clear();
        app = std::make_unique<testing_support::TestApp>();
        ASSERT_TRUE(app::LoadClientData());
        app::RegisterScenes();
    }
    void TearDown() override {
        app.reset();
        engine::SceneManager::ClearRegistrations();
        framework::core::ServiceLocator::Clear();
        engine::os::Paths::SetDataDir("");
    }
    TempFolder folder;
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(LoadingFlowTest, TheClientGoesFromTheSplashThroughTheBarToTheMainMenu) {
    engine::ui::Screen::SetSize(1920, 1080);
    app->LoadScene("Loading");

    // The bar's fill starts at the left end of its track, 140 pixels above the bottom.
    const int x = 400, y = 1080 - 140;
    app->RunFor(0.5);
    const std::string splash = folder / "splash.png";
    ASSERT_TRUE(engine::render::Renderer::CaptureScreen(splash));
    EXPECT_FALSE(IsBarGreen(PixelAt(splash, x, y)));

    app->RunFor(2.2);
    auto* bar = framework::core::ServiceLocator::Get<game::ui::LoadingProgressBar>("default");
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->CurrentProcess(), 0.1f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
    const std::string shot = folder / "bar.png";
    ASSERT_TRUE(engine::render::Renderer::CaptureScreen(shot));
    EXPECT_TRUE(IsBarGreen(PixelAt(shot, x, y)));

    ASSERT_TRUE(app->RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 3));
    app->RunFor(0.6);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(app->Logs().ContainsExact("Scene loaded: MainMenu"));
    EXPECT_EQ(app->Logs().Count(engine::LogLevel::Error), 0);
}

// The loader screen's background has no picture in the shipped data: it draws as a plain fill, without the
// missing picture's name across the middle of the screen.
TEST_F(LoadingFlowTest, TheLoaderScreenBackgroundDrawsNoPlaceholderLabel) {
    engine::ui::Screen::SetSize(1920, 1080);
    app->LoadScene("Loading");
    ASSERT_TRUE(app->RunUntil(
        [] {
            auto* loader = engine::FindObjectOfType<game::ui::LoadingSceneController>();
            return loader && loader->GetGameObject()->ActiveInHierarchy();
        },
        5));
    app->RunFor(0.5);
    const char* keep = std::getenv("MENAGERIE_SCREENSHOTS");
    const std::string shot = (keep && *keep ? std::string(keep) : folder.Path()) + "/loader_screen.png";
    ASSERT_TRUE(engine::render::Renderer::CaptureScreen(shot));
    // The band across the middle, where a placeholder puts its label, is one colour.
    const SDL_Color fill = PixelAt(shot, 960, 520);
    int other = app_tests::CountPixels(shot, 560, 500, 1360, 580, [&](SDL_Color c) {
        return std::abs(c.r - fill.r) > 8 || std::abs(c.g - fill.g) > 8 || std::abs(c.b - fill.b) > 8;
    });
    EXPECT_EQ(other, 0) << shot;
}

// The run-long services are built by the first "Loading" scene only: a logout loads it again.
TEST_F(LoadingFlowTest, TheRunLongServicesExistOnceAfterALogout) {
    // The loader screen shows after the splash; it starts the bar and the menu music.
    auto loaderShown = [] { return engine::FindObjectOfType<game::ui::LoadingSceneController>() != nullptr; };
    app->LoadScene("Loading");
    ASSERT_TRUE(app->RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 8));
    app->RunFor(0.6);
    game::net::LogoutCommand().ProcessLogout();
    app->Step(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
    EXPECT_FALSE(loaderShown()); // a new splash first
    ASSERT_TRUE(app->RunUntil(loaderShown, 5));
    app->Step(2);

    using namespace game::ui;
    EXPECT_EQ(engine::FindObjectsOfType<AudioManager>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<PoolingManager>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<NetworkCheck>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<LoadingProgressBar>(true).size(), 1u);
    int menuMusic = 0;
    for (auto* source : engine::FindObjectsOfType<engine::audio::AudioSource>(true)) {
        menuMusic += source->IsPlaying() && source->Clip() && source->Clip()->Name() == "bgm_main";
    }
    EXPECT_EQ(menuMusic, 1);
    // The kept services are found again through the registry the logout cleared.
    using framework::core::ServiceLocator;
    EXPECT_NE(ServiceLocator::Get<AudioManager>("default"), nullptr);
    EXPECT_NE(ServiceLocator::Get<PoolingManager>("default"), nullptr);
    EXPECT_NE(ServiceLocator::Get<NetworkCheck>("default"), nullptr);
    EXPECT_NE(ServiceLocator::Get<LoadingProgressBar>("default"), nullptr);
    EXPECT_EQ(app->Logs().Count(engine::LogLevel::Error), 0);
}

} // namespace
