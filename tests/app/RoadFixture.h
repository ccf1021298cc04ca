#pragma once

#include <gtest/gtest.h>

#include "PngPixels.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LocalServer.h"
#include "app/ClientApp.h"
#include "app/CommandLine.h"
#include "app/LoadingScene.h"
#include "app/ServerAddresses.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/os/DeepLinks.h"
#include "engine/os/DeviceId.h"
#include "engine/os/KeyStore.h"
#include "engine/os/MemoryKeyStore.h"
#include "engine/os/OpenUrl.h"
#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/services/Analytics.h"
#include "engine/services/Localization.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/ui/Screen.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/RequestSession.h"
#include "game/ui/AlertDialog.h"
#include "game/ui/ConfirmDialog.h"
#include "game/ui/EnterNameViewController.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/LoginViewController.h"
#include "game/ui/MainMenuViewController.h"
#include "game/ui/SettingViewController.h"
#include "game/ui/ShellBindings.h"
#include "game/ui/ViewManager.h"
#include "support/InputDriver.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace road_tests {

using localserver::Failure;

// The client from its "Loading" scene on, against the local server, driven through input events: a stepped
// app with the real data assets, the HTTP client (a short request time-out, so unanswered requests end
// quickly on the stepped clock), a reachability probe of the server, a temporary data folder, the in-memory
// key store and a recording analytics sink.
class RoadFixture : public ::testing::Test {
protected:
    static constexpr double RequestTimeoutSeconds = 3.0;

    void SetUp() override {
        engine::Log::SetStderrEnabled(false); // the log is captured; a failure prints what matters
        engine::os::Paths::SetDataDir(folder / "data");
        engine::os::Paths::EnsureDataDir();
        engine::os::Preferences::Reload();
        engine::os::Preferences::DeleteAll();
        std::ofstream(folder / "machine-id") << "road-test-machine\n";
        engine::os::DeviceId::SetMachineIdFiles({folder / "machine-id"});
        engine::os::KeyStore::SetBackend(std::make_shared<engine::os::MemoryKeyStore>());
        engine::os::DeepLinks::Reset();
        engine::os::OpenUrl::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        analytics = std::make_shared<engine::services::RecordingAnalyticsSink>();
        engine::services::Analytics::SetSink(analytics);
        framework::core::ServiceLocator::Clear();

        ASSERT_TRUE(server.LoadScenarioFile(localserver::LocalServer::DefaultScenarioPath()));
        ASSERT_GT(server.Start(), 0);
        server.SetState("/auth/game_id", "menagerie");

        engine::ui::Screen::SetSize(1920, 1080);
        if (const char* windowed = std::getenv("MENAGERIE_WINDOW_TESTS"); windowed && *windowed) {
            // The same road drawn into a real window every tick (a display is needed: CI gives a virtual one).
            window = engine::render::Window::Create(app.GetApp(), "menagerie", 1920, 1080);
            ASSERT_TRUE(window) << "MENAGERIE_WINDOW_TESTS is set but no window opens";
        }
        engine::net::HttpSettings settings;
        settings.timeoutSeconds = RequestTimeoutSeconds;
        settings.connectTimeoutSeconds = RequestTimeoutSeconds;
        http = std::make_unique<engine::net::HttpClient>(app.GetApp(), settings);
        engine::net::ReachabilitySettings probe;
        probe.url = server.BaseUrl() + "/images/reachability.png"; // not one of the road's scripted calls
        reachability = std::make_unique<engine::net::Reachability>(app.GetApp(), *http, probe);

        ASSERT_TRUE(app::LoadClientData());
        app::CommandLine options;
        options.gameUrl = options.accountUrl = server.BaseUrl();
        options.maintenanceUrl = server.MaintenanceUrl();
        app::ApplyServerAddresses(options);
        game::ui::ShellBindings::Install();
        app::RegisterScenes();
    }

    void TearDown() override {
        if (HasFailure()) {
            for (const auto& entry : app.Logs().Entries()) {
                std::fprintf(stderr, "  log: %s\n", entry.message.c_str());
            }
        }
        reachability.reset();
        http.reset();
        window.reset();
        engine::SceneManager::ClearRegistrations();
        framework::core::ServiceLocator::Clear();
        game::ui::ShellBindings::Uninstall();
        game::net::RequestSession::Set(nullptr);
        engine::services::Analytics::SetSink(nullptr);
        engine::os::OpenUrl::SetHandler(nullptr);
        engine::os::DeepLinks::Reset();
        engine::os::DeviceId::Reset();
        engine::Application::SetPlatform(engine::RuntimePlatform::Linux);
        engine::os::Paths::SetDataDir("");
        server.Stop();
        engine::Log::SetStderrEnabled(true);
    }

    // Ticks until the condition holds, letting each tick wait a moment for socket activity.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 15.0) {
        return app.RunUntil(
            [&] {
                http->WaitForActivity(0.002);
                if (window) {
                    window->PumpEvents();
                }
                return condition();
            },
            limitSeconds);
    }
    void Settle(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    static game::ui::ViewManager* Views() { return game::ui::ViewManager::Instance(); }
    template <class T> static T* View(const char* name) {
        return Views() ? Views()->GetViewByName<T>(name) : nullptr;
    }
    static game::ui::LoginViewController* Login() {
        return View<game::ui::LoginViewController>("login_view");
    }
    static game::ui::MainMenuViewController* Menu() {
        return View<game::ui::MainMenuViewController>("main_menu_view");
    }
    static game::ui::EnterNameViewController* EnterName() {
        return View<game::ui::EnterNameViewController>("enter_name_view");
    }
    static game::ui::SettingViewController* Settings() {
        return View<game::ui::SettingViewController>("settings_view");
    }
    static bool IsShown(engine::Component* component) {
        return component && component->GetGameObject()->ActiveInHierarchy();
    }
    static bool IsShown(engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    static bool Busy() { return Views() && Views()->IsPendingShowView(); }
    static game::ui::AlertDialog* Alert() { return Views() ? Views()->GetAlertDialog() : nullptr; }
    static bool AlertShows(const std::string& text) {
        auto* alert = Alert();
        return IsShown(alert) && !alert->IsHiding() && alert->Content() == text;
    }
    static std::string English(const char* key) { return engine::services::Localization::Get(key); }

    // From the start of the client to the login screen of "MainMenu".
    void StartClient() {
        app.LoadScene("Loading");
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 10));
        ASSERT_TRUE(RunUntil([] { return IsShown(Login()); }, 2));
    }
    // The transition bar of the scene change has hidden itself; until then it covers the screen.
    static bool BarHidden() {
        auto* bar = framework::core::ServiceLocator::Get<game::ui::LoadingProgressBar>("default");
        return !bar || !bar->GetGameObject()->ActiveSelf();
    }
    // The login screen has logged in and takes the tap.
    bool WaitReady(double limit = 15) {
        return RunUntil([] { return Login() && Login()->IsReady() && !Busy() && BarHidden(); }, limit);
    }
    // A tap on the login screen away from its button.
    void TapLoginScreen() { input.Tap(engine::Vector2{960, 560}); }
    // Start, log in, tap: the main menu is shown.
    void ReachMainMenu() {
        engine::os::Preferences::SetInt("IsShowedTutorital", 1);
        StartClient();
        ASSERT_TRUE(WaitReady());
        TapLoginScreen();
        ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && !IsShown(Login()); }, 3));
    }
    // The first object of that name under the root, at any depth.
    static engine::GameObject* Child(engine::Component* root, const std::string& name) {
        std::function<engine::GameObject*(engine::Transform*)> find =
            [&](engine::Transform* t) -> engine::GameObject* {
            for (engine::Transform* child : t->Children()) {
                if (child->GetGameObject()->Name() == name) {
                    return child->GetGameObject();
                }
                if (auto* found = find(child)) {
                    return found;
                }
            }
            return nullptr;
        };
        return root ? find(root->GetTransform()) : nullptr;
    }
    void Tap(engine::Component* root, const std::string& name) {
        engine::GameObject* target = Child(root, name);
        ASSERT_NE(target, nullptr) << name;
        input.Tap(target);
    }
    void Tap(engine::Component* component) { input.Tap(component->GetGameObject()); }
    void Tap(engine::GameObject* object) { input.Tap(object); }
    // Closes the alert by a tap on it and waits until the busy flag it set is gone.
    void DismissAlert() {
        ASSERT_TRUE(IsShown(Alert()));
        input.Tap(engine::Vector2{960, 540});
        ASSERT_TRUE(RunUntil([] { return !IsShown(Alert()) && !Busy(); }, 3));
    }

    int Requests(const std::string& method, const std::string& path) const {
        int count = 0;
        for (const auto& request : server.Requests()) {
            count += request.method == method && request.path == path;
        }
        return count;
    }
    bool Logged(const std::string& event) const {
        for (const auto& e : analytics->Events()) {
            if (e.name == event) {
                return true;
            }
        }
        return false;
    }

    // Writes what the screen shows; into MENAGERIE_SCREENSHOTS when that folder is given, to look at.
    std::string Screenshot(const std::string& name) {
        const char* keep = std::getenv("MENAGERIE_SCREENSHOTS");
        std::string path = (keep && *keep ? std::string(keep) : folder.Path()) + "/" + name + ".png";
        EXPECT_TRUE(engine::render::Renderer::CaptureScreen(path)) << path;
        return path;
    }
    static SDL_Color PixelAt(const std::string& path, int x, int y) { return app_tests::PixelAt(path, x, y); }

    // The faults every server call on the road is tried with.
    struct Fault {
        const char* name;
        Failure failure;
    };
    static std::vector<Fault> Faults() {
        return {
            {"time-out", Failure::Delay(600000)},
            {"closed connection", Failure::Of(Failure::Kind::Close)},
            {"HTTP 500", Failure::Of(Failure::Kind::ServerError)},
            {"HTML body", Failure::Of(Failure::Kind::Html)},
            {"empty body", Failure::Of(Failure::Kind::EmptyBody)},
            {"success false", Failure::Refuse("Not now", 400)},
            {"missing data", Failure::Of(Failure::Kind::NoData)},
        };
    }

    TempFolder folder;
    localserver::LocalServer server;
    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    std::unique_ptr<engine::net::HttpClient> http;
    std::unique_ptr<engine::render::Window> window; // only when MENAGERIE_WINDOW_TESTS is set
    std::unique_ptr<engine::net::Reachability> reachability;
    std::shared_ptr<engine::services::RecordingAnalyticsSink> analytics;
    std::vector<std::string> opened;
};

} // namespace road_tests
