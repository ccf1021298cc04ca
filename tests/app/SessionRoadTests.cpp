#include "GameplayFixture.h"

namespace road_tests {
namespace {

// The game server forgets the session (it restarted; a real one lets a token expire): every call it answers
// 401. The player is told, taken back to the login screen, logged in again with the same device account and
// goes on from the main menu.
class SessionRoadTest : public GameplayFixture {
protected:
    // A tap on the shown alert; a login its close action starts keeps the screen busy.
    void CloseAlert() {
        ASSERT_TRUE(IsShown(Alert()));
        input.Tap(engine::Vector2{960, 540});
        ASSERT_TRUE(RunUntil([] { return !IsShown(Alert()); }, 3));
    }
    // What a restart of the server does to the sessions it issued.
    void ForgetTokens() { server.SetState("/auth/access_tokens", json::array()); }
    int ScenesLoaded(const std::string& name) {
        int n = 0;
        for (const auto& entry : app.Logs().Entries()) {
            n += entry.message == "Scene loaded: " + name;
        }
        return n;
    }
    int SessionEnds() {
        int n = 0;
        for (const auto& entry : app.Logs().Entries()) {
            n += entry.message == "[Network] The game server no longer knows the session; back to the login";
        }
        return n;
    }
    // The alert says the session ended, over the login screen of a fresh "MainMenu"; the screenshot is
    // taken when a name is given.
    void ExpectSessionEndedAlert(const std::string& shot = "") {
        ASSERT_TRUE(RunUntil([&] { return ScenesLoaded("MainMenu") == 2; }, 10));
        ASSERT_TRUE(
            RunUntil([] { return AlertShows(English("mainmenu_session_ended")) && BarHidden(); }, 10));
        EXPECT_TRUE(IsShown(Login()));
        EXPECT_FALSE(IsShown(Menu()));
        if (!shot.empty()) {
            Settle(0.5); // the popup has grown in
            Screenshot(shot);
        }
        // Nothing logs in under the message: the player reads it first.
        EXPECT_FALSE(Login()->IsReady());
    }
    // Closing the alert logs in again as the same device; a tap opens the main menu, whose calls go through.
    void LogInAgainToTheMenu(int loginsBefore) {
        CloseAlert();
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(Requests("POST", "/auth/anonymous"), loginsBefore + 1);
        EXPECT_EQ(server.State("/auth/anonymous_keys").size(), 1u); // the same device account
        TapLoginScreen();
        ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && !IsShown(Login()) && !Busy(); }, 5));
        EXPECT_EQ(Menu()->PlayerCard()->NameText()->GetText(), "Tester");
        // One alert and one return however many calls were refused.
        Settle(1.0);
        EXPECT_EQ(ScenesLoaded("MainMenu"), 2);
        EXPECT_EQ(SessionEnds(), 1);
        EXPECT_FALSE(IsShown(Alert()));
        // The new session plays: the arena panel starts a match.
        auto* panel = Menu()->Panel();
        Tap(Menu(), "ArenaButton");
        ASSERT_TRUE(RunUntil([&] { return IsShown(panel) && panel->IsShowing(); }, 3));
        Settle(0.5);
        Tap(panel->ContinueButton());
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Gameplay"; }, 5));
        ASSERT_TRUE(RunUntil([&] { return IsShown(View()) && !Busy() && BarHidden(); }, 5));
    }
};

TEST_F(SessionRoadTest, RefusedCallsMidShopEndTheSessionOnceAndTheLoginComesBack) {
    SetRun({"Scootie"}, {"Eliz", "Lab Rat"});
    EnterShop();
    int logins = Requests("POST", "/auth/anonymous");
    ForgetTokens();
    // Two calls in flight at once, both refused.
    server.AddFailure("POST", "/api/v1/shop/freeze-pet", Failure::Delay(400).Times(1));
    server.AddFailure("POST", "/api/v1/shop/roll", Failure::Delay(400).Times(1));
    Tap(Deck()->FreezeButton());
    Tap(Deck()->ReRollButton());
    ASSERT_TRUE(RunUntil(
        [&] {
            return Requests("POST", "/api/v1/shop/freeze-pet") + Requests("POST", "/api/v1/shop/roll") == 2;
        },
        3));
    ExpectSessionEndedAlert("session_ended_alert");
    LogInAgainToTheMenu(logins);
}

TEST_F(SessionRoadTest, ARefusedCallInTheMainMenuEndsTheSessionAndTheLoginComesBack) {
    ReachMainMenu();
    Settle(1.0);
    int logins = Requests("POST", "/auth/anonymous");
    ForgetTokens();
    auto* panel = Menu()->Panel();
    Tap(Menu(), "RankMatchButton");
    ASSERT_TRUE(RunUntil([&] { return IsShown(panel) && panel->IsShowing(); }, 3));
    Settle(0.5);
    Tap(panel->ContinueButton());
    ExpectSessionEndedAlert();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
    LogInAgainToTheMenu(logins);
}

// Refusals inside the login itself fail that login, which says so and is tried again by a tap: they never
// end a session that has not begun, nor start the login over by themselves.
TEST_F(SessionRoadTest, RefusalsDuringTheLoginAgainFailThatLoginWithoutALoop) {
    ReachMainMenu();
    int logins = Requests("POST", "/auth/anonymous");
    ForgetTokens();
    server.AddFailure("POST", "/auth/anonymous", Failure::Refuse("Unknown anonymous key", 401).Times(1));
    Tap(Menu(), "LeaderboardButton");
    ExpectSessionEndedAlert();
    CloseAlert();
    ASSERT_TRUE(RunUntil([] { return AlertShows(English("mainmenu_login_failed")); }, 10));
    DismissAlert();
    // The game server refuses the new session's first call once: that login fails too.
    server.AddFailure("GET", "/api/v1/player/me", Failure::Refuse("Unauthorized", 401).Times(1));
    int fetches = Requests("GET", "/api/v1/player/me");
    TapLoginScreen();
    ASSERT_TRUE(RunUntil([&] { return Requests("GET", "/api/v1/player/me") == fetches + 1; }, 10));
    ASSERT_TRUE(RunUntil([] { return AlertShows(English("mainmenu_login_failed")); }, 10));
    Settle(1.0);
    EXPECT_EQ(ScenesLoaded("MainMenu"), 2);
    EXPECT_EQ(SessionEnds(), 1);
    DismissAlert();
    TapLoginScreen();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Requests("POST", "/auth/anonymous"), logins + 3);
    TapLoginScreen();
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && !IsShown(Login()) && !Busy(); }, 5));
    EXPECT_EQ(ScenesLoaded("MainMenu"), 2);
}

} // namespace
} // namespace road_tests
