/*
 * Drives the client from its start through the login screen against a local server, by input
 * events, and checks both what the player sees and which requests the server received. What the
 * login should meet (stored preferences, server state, failures, platform) is set before the
 * client starts, since the login begins without any input. After that a test waits for readiness,
 * an alert or the busy flag before it acts, because the login takes many frames. The server's
 * request list, the opened links and the stored preferences are the evidence.
 */
#include "RoadFixture.h"

#include <sys/stat.h>

#include "engine/core/Runtime.h"
#include "engine/os/File.h"
#include "engine/ui/KeyCode.h"
#include "game/tutorial/TutorialStep1.h"
#include "game/ui/InfomationPanelView.h"

namespace road_tests {
namespace {

class LoginRoadTest : public RoadFixture {};

TEST_F(LoginRoadTest, AFreshInstallLogsInAndATapOpensTheMainMenu) {
    // With this flag stored the tap leads to the main menu; without it the same tap loads the
    // Tutorial scene.
    engine::os::Preferences::SetInt("IsShowedTutorital", 1);
    StartClient();
    game::ui::LoginViewController* login = Login();
    EXPECT_TRUE(IsShown(login->WaitingView())); // the checks and the login are under way
    ASSERT_TRUE(WaitReady());
    EXPECT_FALSE(IsShown(login->WaitingView()));

    // The road's requests, in order, and the real version code in the version check.
    std::vector<std::string> paths;
    for (const auto& request : server.Requests()) {
        // rfind with position 0 can only match at the start, so this is a prefix test. Everything
        // under /images/ is left out, or a picture request could shift the positions compared
        // below.
        if (request.path != "/images/reachability.png" && request.path.rfind("/images/", 0) != 0) {
            paths.push_back(request.method + " " + request.path);
        }
    }
    // This has to stop the test: begin() + 6 on a shorter list would be undefined.
    ASSERT_GE(paths.size(), 6u);
    // Only the first six are compared, so later requests such as the catalogues may follow in
    // whatever order they come.
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 6),
              (std::vector<std::string>{"GET /maintenance", "GET /api/v1/game-config/validate-client-version",
                                        "POST /users/anonymous", "POST /auth/anonymous",
                                        "GET /api/v1/player/me", "GET /api/v1/game-config"}));
    for (const auto& request : server.Requests()) {
        // The order check above already demands this request, so the loop does not pass merely by
        // finding none.
        if (request.path == "/api/v1/game-config/validate-client-version") {
            EXPECT_EQ(request.QueryParam("cv"), "1");
        }
    }
    EXPECT_EQ(login->TapToPlayText()->GetText(), English("loading_tap_to_play"));
    // The catalogues load after the login without holding up the tap.
    EXPECT_TRUE(RunUntil([&] { return Requests("GET", "/api/v1/pet/genesis") == 1; }, 3));
    EXPECT_TRUE(RunUntil([&] { return Requests("GET", "/api/v1/charm/genesis") == 1; }, 3));

    RunUntil([] { return !Busy(); }, 1); // the transition bar hides half a second after the scene load
    Settle(0.6);
    std::string shot = Screenshot("login_screen");
    // PixelAt counts from the top-left corner. Only red and green have to be dark; blue is left
    // open.
    SDL_Color background = PixelAt(shot, 40, 1040);
    EXPECT_LT(background.r, 60);
    EXPECT_LT(background.g, 60);

    TapLoginScreen();
    EXPECT_TRUE(RunUntil([] { return IsShown(Menu()) && !IsShown(Login()); }, 3));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(Menu()->PlayerCard()->NameText()->GetText(), "Tester");
    Settle(1.0);
    Screenshot("main_menu");
    // Kept last so that it covers the whole road, from the start to the open menu.
    EXPECT_EQ(app.Logs().Count(engine::LogLevel::Error), 0);
}

TEST_F(LoginRoadTest, TheFirstRunGoesToTheTutorialScene) {
    StartClient();
    ASSERT_TRUE(WaitReady());
    TapLoginScreen();
    bool menuShown = false;
    // The menu is sampled at each poll and remembered, so one that shows up only for a moment
    // before the scene changes still fails the test. A single look afterwards would miss it.
    EXPECT_TRUE(RunUntil(
        [&] {
            menuShown = menuShown || IsShown(Menu());
            return engine::SceneManager::ActiveSceneName() == "Tutorial";
        },
        4));
    EXPECT_FALSE(menuShown); // only the tutorial
    EXPECT_TRUE(app.Logs().ContainsExact("Scene loaded: Tutorial"));
    // The tutorial starts at its first step without a new login.
    int logins = Requests("POST", "/auth/anonymous");
    // The login count was taken once the scene had changed; a login repeated before the first step
    // appears would raise it.
    EXPECT_TRUE(RunUntil(
        [] {
            auto steps = engine::FindObjectsOfType<game::tutorial::TutorialStep1>();
            return !steps.empty() && IsShown(steps.front());
        },
        4));
    EXPECT_EQ(Requests("POST", "/auth/anonymous"), logins);
}

TEST_F(LoginRoadTest, ATapBeforeTheLoginEndsIsIgnoredAndAFailedLoginIsToldAndRetriedByATap) {
    engine::os::Preferences::SetInt("IsShowedTutorital", 1);
    // Both failures happen once. The delay keeps the login running long enough for the early tap
    // to fall inside it, and the HTML reply breaks the authentication, so the retry meets a
    // healthy server.
    server.AddFailure("POST", "/users/anonymous", Failure::Delay(150).Times(1));
    server.AddFailure("POST", "/auth/anonymous", Failure::Of(Failure::Kind::Html).Times(1));
    StartClient();
    ASSERT_TRUE(RunUntil([] { return Busy(); }, 3));
    TapLoginScreen(); // still logging in
    // Gives a wrongly accepted tap time to change the screen before the check.
    Settle(0.2);
    EXPECT_TRUE(IsShown(Login()));

    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()); }));
    EXPECT_TRUE(AlertShows(English("mainmenu_login_failed")));
    // Failed and ready are separate states: after a failure a tap starts the login again, when
    // ready it opens the menu.
    EXPECT_TRUE(Login()->LoginFailed());
    EXPECT_FALSE(Login()->IsReady());
    DismissAlert();
    TapLoginScreen();
    // One request from the first attempt and one from the retry: the tap starts again at the
    // anonymous user, not at the authentication step that failed.
    EXPECT_TRUE(RunUntil([&] { return Requests("POST", "/users/anonymous") == 2; }, 3));
    ASSERT_TRUE(WaitReady());
    TapLoginScreen();
    EXPECT_TRUE(RunUntil([] { return IsShown(Menu()); }, 3));
}

TEST_F(LoginRoadTest, MaintenanceBlocksTheLoginAndClosingItQuits) {
    server.SetState("/maintenance/enabled", true);
    StartClient();
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()); }));
    EXPECT_TRUE(AlertShows(English("mainmenu_under_maintenance")));
    // Time for a request that should not follow the alert to reach the server and be counted.
    Settle(0.5);
    // The version check is the second request of the road, so zero shows that the road stopped at
    // the maintenance answer.
    EXPECT_EQ(Requests("GET", "/api/v1/game-config/validate-client-version"), 0);
    EXPECT_EQ(Requests("POST", "/users/anonymous"), 0);
    input.KeyPress(engine::ui::KeyCode::Escape); // the alert blocks the quit question too
    EXPECT_FALSE(IsShown(Views()->GetConfirmDialog()));
    input.Tap(engine::Vector2{960, 540});
    EXPECT_TRUE(RunUntil([&] { return app.GetApp().HasQuit(); }, 3));
}

TEST_F(LoginRoadTest, AForcedUpdateSendsNoLoginAndOpensTheStoreOfTheRunningPlatform) {
    // Set before the start, because the store link is chosen by platform.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    server.SetState("/version/force_update", true);
    StartClient();
    ASSERT_TRUE(RunUntil([] { return IsShown(Alert()); }));
    EXPECT_TRUE(AlertShows(English("mainmenu_new_update_available")));
    Settle(0.5);
    EXPECT_EQ(Requests("POST", "/users/anonymous"), 0);
    input.Tap(engine::Vector2{960, 540});
    EXPECT_TRUE(RunUntil([&] { return app.GetApp().HasQuit(); }, 3));
    // Guards the index below and shows that the store was opened once, not once per frame or per
    // tap.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], engine::os::Preferences::GetString("ANDROID_STORE"));
    // Without this the comparison above would also hold if the preference were missing and both
    // sides were empty.
    EXPECT_FALSE(opened[0].empty());
}

TEST_F(LoginRoadTest, EscapeAsksToQuitUnlessALoginRuns) {
    // The delay holds the login open so that the first Escape arrives while it runs.
    server.AddFailure("POST", "/users/anonymous", Failure::Delay(150).Times(1));
    StartClient();
    ASSERT_TRUE(RunUntil([] { return Busy(); }, 3)); // the login runs
    input.KeyPress(engine::ui::KeyCode::Escape);
    EXPECT_FALSE(IsShown(Views()->GetConfirmDialog()));
    ASSERT_TRUE(WaitReady());
    input.KeyPress(engine::ui::KeyCode::Escape);
    game::ui::ConfirmDialog* confirm = Views()->GetConfirmDialog();
    ASSERT_TRUE(RunUntil([&] { return IsShown(confirm); }, 1));
    EXPECT_EQ(confirm->GetGameObject()->GetComponentInChildren<engine::ui::Text>()->GetText(),
              English("mainmenu_quit_game_confirm_tittle"));
    Tap(confirm->YesButton());
    EXPECT_TRUE(RunUntil([&] { return app.GetApp().HasQuit(); }, 2));
}

TEST_F(LoginRoadTest, ABrowserLoginComesBackThroughItsLinkAndOpensTheMenuWithTheNewAccount) {
    engine::os::Preferences::SetInt("IsShowedTutorital", 1);
    StartClient();
    ASSERT_TRUE(WaitReady());
    game::ui::LoginViewController* login = Login();
    Tap(login->WaxButton());
    ASSERT_EQ(opened.size(), 1u);
    // A prefix test again: the start of the link is fixed, the rest of its query is left open.
    EXPECT_EQ(opened[0].rfind(server.BaseUrl() + "/auth/ore?provider=google", 0), 0u) << opened[0];
    EXPECT_TRUE(IsShown(login->WaitingView()));
    EXPECT_TRUE(Busy());

    // The player gives up waiting for the browser: the screen takes input again.
    Tap(login, "CancelButton");
    EXPECT_FALSE(IsShown(login->WaitingView()));
    EXPECT_FALSE(Busy());

    // The link still comes back: the new account's player and catalogues are fetched, the menu opens.
    Tap(login->WaxButton());
    // Changed only now, after the first login has fetched the player. The new name on the card can
    // therefore only come from a fetch made after the link.
    server.SetState("/player/player_name", "Browser Player");
    int players = Requests("GET", "/api/v1/player/me");
    int catalogues = Requests("GET", "/api/v1/pet/genesis");
    engine::os::DeepLinks::Deliver("menagerie://127.0.0.1:" + std::to_string(server.Port()));
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && !IsShown(Login()); }, 5));
    EXPECT_EQ(Requests("GET", "/api/v1/player/me"), players + 1);
    // The catalogues do not hold up the menu, so they are waited for, while the player's count can
    // be read as soon as the menu is open.
    EXPECT_TRUE(RunUntil([&] { return Requests("GET", "/api/v1/pet/genesis") == catalogues + 1; }, 3));
    EXPECT_EQ(Menu()->PlayerCard()->NameText()->GetText(), "Browser Player");
    EXPECT_FALSE(Busy());
}

TEST_F(LoginRoadTest, OfflineTheNetworkPanelShowsAndNothingIsSent) {
    engine::net::ReachabilitySettings probe;
    probe.url = "http://127.0.0.1:1/unreachable"; // nothing listens there
    // Has to be in place before the scene loads, so that the start already finds the network gone.
    reachability = std::make_unique<engine::net::Reachability>(app.GetApp(), *http, probe);
    app.LoadScene("Loading");
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "MainMenu"; }, 10));
    Settle(1.0);
    EXPECT_TRUE(Busy()); // the offline panel holds the input
    EXPECT_FALSE(IsShown(Login()->WaitingView()));
    // Maintenance is the first request of the road; zero means that the road never began.
    EXPECT_EQ(Requests("GET", "/maintenance"), 0);
    EXPECT_EQ(Requests("POST", "/users/anonymous"), 0);
    input.KeyPress(engine::ui::KeyCode::Escape);
    EXPECT_FALSE(IsShown(Views()->GetConfirmDialog()));
}

TEST_F(LoginRoadTest, TheSessionFilesAreReadableByTheirOwnerOnly) {
    // Comes before the start so that the client's files are created under it. The mask set at the
    // end is there because a process's file mask outlives a single test.
    app::KeepDataPrivate();
    engine::os::Preferences::SetInt("IsShowedTutorital", 1);
    StartClient();
    ASSERT_TRUE(WaitReady());
    int checked = 0;
    for (const std::string& file : engine::os::File::ListFilesRecursive(folder / "data")) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        // 0077 picks out the bits of group and others: 0600 gives 0 and passes, 0644 leaves 0044
        // and fails.
        EXPECT_EQ(info.st_mode & 0077, 0u) << file;
        // Adds 1 for a path with this name in it. The count of exactly one below proves that the
        // loop met the saved session and did not just walk an empty folder.
        checked += file.find("UserSaveData") != std::string::npos;
    }
    EXPECT_EQ(checked, 1);
    struct stat folderInfo {};
    ::stat((folder / "data").c_str(), &folderInfo);
    // Compared whole, unlike the files: the owner needs the execute bit to enter a folder.
    EXPECT_EQ(folderInfo.st_mode & 0777, 0700u);
    ::umask(0022);
}

} // namespace
} // namespace road_tests
