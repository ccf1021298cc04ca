#include "RoadFixture.h"

#include "engine/ui/InputField.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/InfomationPanelView.h"

// Every server call on the road from the login screen to a match, failing in each way a server or a network
// fails: the player is told (or, where the failure is meant to be invisible, simply goes on) and has a way
// on, which the test then takes.
namespace road_tests {
namespace {

enum class Stage {
    Check,     // maintenance and version checks: a failure counts as "no", and the login goes on
    Login,     // the anonymous login's requests: an alert, then a tap tries again
    Catalogue, // the catalogues after the login: an alert; the tap still opens the menu
    Missions,  // the main menu's mission check: an alert; the menu works on
    Profile,   // the name screen's confirm: an alert; the screen stays for another try
    GameMode,  // the game-mode panel's continue: an alert; the panel takes the next press
    Reset,     // the new-match reset: an alert; the panel takes the next press
};

struct Call {
    const char* method;
    const char* path;
    Stage stage;
};

std::ostream& operator<<(std::ostream& out, const Call& call) {
    return out << call.method << " " << call.path;
}

class RoadFailureTest : public RoadFixture, public ::testing::WithParamInterface<Call> {
protected:
    // The call fails in that way until Heal(): HTTP clients send an idempotent request again on their own
    // when a reused connection closes unanswered, and that second try must fail too.
    void Fail(const Fault& fault) { server.AddFailure(GetParam().method, GetParam().path, fault.failure); }
    void Heal() { server.ClearFailures(GetParam().method, GetParam().path); }
    // Back on the login screen of a fresh "MainMenu", as the network watcher brings the player back.
    void LogInAgain() {
        game::ui::IScreenDataHolder::Get()->SetIsLogin(false);
        engine::SceneManager::LoadScene("MainMenu");
        app.Step();
        ASSERT_TRUE(RunUntil([] { return IsShown(Login()); }, 2));
    }
    void ExpectAlert(const std::string& text, double limit = 10) {
        EXPECT_TRUE(RunUntil([&] { return AlertShows(text); }, limit)) << "no alert \"" << text << "\"";
    }
    void WaitAlertGone() {
        ASSERT_TRUE(RunUntil([] { return !IsShown(Alert()) && !Busy(); }, 6));
    }
    game::ui::InfomationPanelView* Panel() { return Menu()->Panel(); }
    void OpenPanel() {
        Tap(Menu(), "RankMatchButton");
        ASSERT_TRUE(RunUntil([&] { return IsShown(Panel()) && Panel()->IsShowing(); }, 2));
        Settle(0.2);
    }
};

TEST_P(RoadFailureTest, EachFaultLeavesAMessageAndAWayOn) {
    const Stage stage = GetParam().stage;
    switch (stage) {
    case Stage::Check: {
        ReachMainMenu();
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(fault.name);
            Fail(fault);
            LogInAgain();
            EXPECT_TRUE(WaitReady()) << "the login goes on";
            EXPECT_FALSE(IsShown(Alert()));
            Heal();
        }
        break;
    }
    case Stage::Login: {
        engine::os::Preferences::SetInt("IsShowedTutorital", 1);
        std::vector<Fault> faults = Faults();
        Fail(faults[0]);
        StartClient();
        for (size_t i = 0; i < faults.size(); ++i) {
            SCOPED_TRACE(faults[i].name);
            ExpectAlert(English("mainmenu_login_failed"));
            EXPECT_FALSE(Login()->IsReady());
            DismissAlert();
            Heal();
            if (i + 1 < faults.size()) {
                Fail(faults[i + 1]);
            }
            TapLoginScreen(); // tries again
        }
        ASSERT_TRUE(WaitReady());
        TapLoginScreen();
        EXPECT_TRUE(RunUntil([] { return IsShown(Menu()); }, 3));
        break;
    }
    case Stage::Catalogue: {
        ReachMainMenu();
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(fault.name);
            Fail(fault);
            LogInAgain();
            ExpectAlert(English("mainmenu_game_data_failed"));
            Heal();
            DismissAlert();
            ASSERT_TRUE(WaitReady());
            TapLoginScreen();
            EXPECT_TRUE(RunUntil([] { return IsShown(Menu()); }, 3));
            WaitAlertGone();
        }
        break;
    }
    case Stage::Missions: {
        ReachMainMenu();
        WaitAlertGone();
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(fault.name);
            Fail(fault);
            engine::SceneManager::LoadScene("MainMenu"); // logged in: straight to the menu
            app.Step();
            ExpectAlert(English("mainmenu_missions_failed"));
            Heal();
            EXPECT_TRUE(IsShown(Menu()));
            WaitAlertGone();
            OpenPanel(); // the menu takes input
            input.KeyPress(engine::ui::KeyCode::Escape);
            ASSERT_TRUE(RunUntil([&] { return !Menu()->IsShowingInfo(); }, 1));
        }
        break;
    }
    case Stage::Profile: {
        server.SetState("/player/player_name", "");
        ReachMainMenu();
        game::ui::EnterNameViewController* screen = EnterName();
        ASSERT_TRUE(RunUntil([&] { return IsShown(screen) && !screen->AllData().empty(); }, 3));
        Settle(0.5); // it grows into place
        input.Tap(screen->NameField()->GetGameObject());
        input.Type("Jo Jo");
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(fault.name);
            Fail(fault);
            int sent = Requests("POST", GetParam().path);
            Tap(screen->ConfirmButton());
            ASSERT_TRUE(RunUntil([&] { return Requests("POST", GetParam().path) == sent + 1; }, 2));
            // The facade's alert with the server's message, or the screen's own.
            EXPECT_TRUE(RunUntil([&] { return IsShown(Alert()) || IsShown(screen->OwnAlert()); }, 8));
            Heal();
            EXPECT_TRUE(IsShown(screen));
            ASSERT_TRUE(RunUntil([&] { return !IsShown(Alert()) && !IsShown(screen->OwnAlert()); }, 6));
        }
        Tap(screen->ConfirmButton());
        EXPECT_TRUE(RunUntil([&] { return !IsShown(screen); }, 3));
        EXPECT_EQ(Menu()->PlayerCard()->NameText()->GetText(), "Jo Jo");
        break;
    }
    case Stage::GameMode: {
        ReachMainMenu();
        WaitAlertGone();
        OpenPanel();
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(fault.name);
            Fail(fault);
            Tap(Panel()->ContinueButton());
            ExpectAlert(English("mainmenu_request_failed"));
            Heal();
            EXPECT_FALSE(IsShown(Child(Panel(), "LoadingPanel")));
            WaitAlertGone();
        }
        Tap(Panel()->ContinueButton());
        EXPECT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "CharmsEquipment"; }, 5));
        break;
    }
    case Stage::Reset: {
        server.SetState("/player/inventory/has_ranked_match", true);
        ReachMainMenu();
        WaitAlertGone();
        OpenPanel();
        Tap(Panel()->NewMatchButton());
        Settle(0.1);
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(fault.name);
            Fail(fault);
            Tap(Panel(), "YesButton");
            ExpectAlert(English("mainmenu_request_failed"));
            Heal();
            EXPECT_FALSE(IsShown(Child(Panel(), "LoadingPanel")));
            WaitAlertGone();
        }
        EXPECT_FALSE(engine::os::Preferences::HasKey("total_match_number")); // no failed reset counted
        Tap(Panel(), "YesButton");
        EXPECT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "CharmsEquipment"; }, 5));
        EXPECT_EQ(engine::os::Preferences::GetInt("total_match_number", 0), 2);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    TheRoad, RoadFailureTest,
    ::testing::Values(Call{"GET", "/maintenance", Stage::Check},
                      Call{"GET", "/api/v1/game-config/validate-client-version", Stage::Check},
                      Call{"POST", "/users/anonymous", Stage::Login},
                      Call{"POST", "/auth/anonymous", Stage::Login},
                      Call{"GET", "/api/v1/player/me", Stage::Login},
                      Call{"GET", "/api/v1/game-config", Stage::Login},
                      Call{"GET", "/api/v1/pet/genesis", Stage::Catalogue},
                      Call{"GET", "/api/v1/charm/genesis", Stage::Catalogue},
                      Call{"POST", "/api/v1/story-mission/check-mission-progress", Stage::Missions},
                      Call{"GET", "/api/v1/story-mission/mine", Stage::Missions},
                      Call{"POST", "/api/v1/player/set-player-profile", Stage::Profile},
                      Call{"POST", "/api/v1/player/set-game-mode", Stage::GameMode},
                      Call{"POST", "/api/v1/player/reset", Stage::Reset}),
    [](const ::testing::TestParamInfo<Call>& info) {
        std::string name = info.param.path;
        std::string out;
        for (char c : name) {
            out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return out;
    });

} // namespace
} // namespace road_tests
