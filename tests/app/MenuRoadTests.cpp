/*
 * Walks the main menu by input events against the local server: the game-mode panel, the name
 * screen, the settings and the quit question. The player's state is set on the server before the
 * menu is reached, because the login fetches it and the menu is filled from that reply. Tests then
 * follow an action to its result in several places at once: the scene that loads, the requests
 * sent, the state left on the server, the stored preferences and the analytics events. Panels
 * slide and scenes load over many frames, so checks wait with RunUntil or Settle where a result is
 * not immediate.
 */
#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "engine/ui/InputField.h"
#include "engine/ui/KeyCode.h"
#include "game/ui/AvatarItem.h"
#include "game/ui/InfomationPanelView.h"
#include "game/ui/SettingOnOffToggle.h"

namespace road_tests {
namespace {

class MenuRoadTest : public RoadFixture {
protected:
    game::ui::InfomationPanelView* Panel() { return Menu()->Panel(); }
    // A tap on the menu's ranked or arena button, until the game-mode panel has slid in and filled.
    void OpenPanel(const char* button) {
        Tap(Menu(), button);
        // Shown and showing are both asked for: the object has to be visible and the panel has to
        // count itself as open. The pause after it is for the slide, so that later taps hit
        // buttons at rest.
        ASSERT_TRUE(RunUntil([&] { return IsShown(Panel()) && Panel()->IsShowing(); }, 2));
        Settle(0.5);
    }
    // Waits up to five seconds and returns false if the scene never becomes active.
    bool SceneIs(const char* name) {
        return RunUntil([&] { return engine::SceneManager::ActiveSceneName() == name; }, 5);
    }
};

TEST_F(MenuRoadTest, RankedWithCharmsNotConfirmedGoesThroughTheCharmScene) {
    ReachMainMenu();
    OpenPanel("RankMatchButton");
    EXPECT_FALSE(IsShown(Panel()->NewMatchButton())); // no run yet
    EXPECT_EQ(Panel()->ContinueButton()->GetComponentInChildren<engine::ui::Text>()->GetText(),
              English("mainmenu_play"));
    Screenshot("game_mode_panel");
    Tap(Panel()->ContinueButton());
    ASSERT_TRUE(SceneIs("CharmsEquipment"));
    EXPECT_TRUE(app.Logs().ContainsExact("Scene loaded: CharmsEquipment"));
    // Read from the server's state, so the mode was really received and not just chosen on the
    // panel.
    EXPECT_EQ(server.State("/player/inventory/game_mode"), "RANKED");
    // Continuing (or playing without a run) neither resets the run nor counts a match.
    EXPECT_EQ(Requests("POST", "/api/v1/player/reset"), 0);
    EXPECT_FALSE(Logged("start_match"));
    // Asks for the key itself: a stored zero would also mean that something had counted.
    EXPECT_FALSE(engine::os::Preferences::HasKey("total_match_number"));
}

TEST_F(MenuRoadTest, ArenaAlwaysLoadsTheGameplayScene) {
    ReachMainMenu();
    OpenPanel("ArenaButton");
    EXPECT_TRUE(Logged("arena_click"));
    Tap(Panel()->ContinueButton());
    // The same default player is sent to the charm scene by a ranked match, so it is the arena
    // mode that skips it.
    ASSERT_TRUE(SceneIs("Gameplay"));
    EXPECT_TRUE(app.Logs().ContainsExact("Scene loaded: Gameplay"));
    EXPECT_EQ(server.State("/player/inventory/game_mode"), "ARENA");
}

TEST_F(MenuRoadTest, ANewMatchOverARunSetsTheModeResetsOnceAndCountsTheMatch) {
    server.SetState("/player/inventory/has_ranked_match", true);
    ReachMainMenu();
    OpenPanel("RankMatchButton");
    ASSERT_TRUE(IsShown(Panel()->NewMatchButton()));
    EXPECT_EQ(Panel()->ContinueButton()->GetComponentInChildren<engine::ui::Text>()->GetText(),
              English("mainmenu_continues_game"));
    Tap(Panel()->NewMatchButton());
    engine::GameObject* yes = Child(Panel(), "YesButton");
    ASSERT_TRUE(IsShown(yes));
    Settle(1.0);
    Screenshot("resign_question");
    EXPECT_EQ(Requests("POST", "/api/v1/player/set-game-mode"), 0); // nothing sent before yes

    // The reset answers late; a second press meanwhile lands on the loading panel and sends nothing.
    server.AddFailure("POST", "/api/v1/player/reset", Failure::Delay(150).Times(1));
    // The delayed reset leaves a gap between the first press and the scene change, in which the
    // second press can be tried.
    Tap(yes);
    ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/v1/player/set-game-mode") == 1; }, 2));
    EXPECT_TRUE(IsShown(Child(Panel(), "LoadingPanel")));
    Tap(yes);
    // The tap above is caught by the loading panel. Calling the handler directly goes past that
    // panel, so the handler has to refuse a second run by itself.
    Panel()->OnYesClick();
    ASSERT_TRUE(SceneIs("CharmsEquipment"));
    // Counted after the scene has changed, when a doubled request would already have arrived.
    EXPECT_EQ(Requests("POST", "/api/v1/player/set-game-mode"), 1);
    EXPECT_EQ(Requests("POST", "/api/v1/player/reset"), 1);
    // One new match leaves 2 here, not 1, and the event has to carry the same number as the
    // preference.
    EXPECT_EQ(engine::os::Preferences::GetInt("total_match_number", 0), 2);
    std::vector<engine::services::AnalyticsParameter> expected = {{"match_number", 2}};
    int matches = 0;
    for (const auto& e : analytics->Events()) {
        if (e.name == "start_match") {
            ++matches;
            // Compares the whole parameter list, so an extra parameter fails as well as a wrong
            // number.
            EXPECT_EQ(e.parameters, expected);
        }
    }
    EXPECT_EQ(matches, 1);
}

TEST_F(MenuRoadTest, TheNoButtonRestoresThePanelAndEscapeClosesIt) {
    server.SetState("/player/inventory/has_arena_match", true);
    ReachMainMenu();
    OpenPanel("ArenaButton");
    Tap(Panel()->NewMatchButton());
    Settle(0.1); // the row lays its buttons out at the next UI update
    Tap(Panel(), "NoButton");
    EXPECT_TRUE(IsShown(Panel()->ContinueButton()));
    EXPECT_FALSE(IsShown(Child(Panel(), "YesButton")));

    input.KeyPress(engine::ui::KeyCode::Escape);
    EXPECT_FALSE(Menu()->IsShowingInfo());
    EXPECT_FALSE(IsShown(Panel()));
    EXPECT_FALSE(IsShown(Views()->GetConfirmDialog())); // the panel closed; no quit question
    // The panel slides out before the next Escape, which is then the menu's to answer. One press
    // closes one layer: first the panel, then the question.
    Settle(1.0);
    input.KeyPress(engine::ui::KeyCode::Escape);
    EXPECT_TRUE(RunUntil([] { return IsShown(Views()->GetConfirmDialog()); }, 1));
}

TEST_F(MenuRoadTest, RankedWithoutCharmsShowsTheNoticeInsteadOfThePlayButtons) {
    server.SetState("/player/total_charms", 0);
    ReachMainMenu();
    OpenPanel("RankMatchButton");
    EXPECT_TRUE(IsShown(Child(Panel(), "NoCharmNotice")));
    EXPECT_TRUE(IsShown(Child(Panel(), "GotoShopButton")));
    EXPECT_FALSE(IsShown(Panel()->ContinueButton()));
    // Arena needs no charm.
    Tap(Menu(), "ArenaButton");
    // The panel is still open from the ranked button, so this also checks that it is filled afresh
    // for the other mode and keeps nothing of the charm notice.
    Settle(0.5);
    EXPECT_FALSE(IsShown(Child(Panel(), "NoCharmNotice")));
    EXPECT_TRUE(IsShown(Panel()->ContinueButton()));
}

TEST_F(MenuRoadTest, AnEmptyPlayerNameOpensTheNameScreenAndConfirmingSendsTheProfile) {
    server.SetState("/player/player_name", "");
    server.SetState("/player/avatar", "");
    ReachMainMenu();
    game::ui::EnterNameViewController* screen = EnterName();
    ASSERT_TRUE(RunUntil([&] { return IsShown(screen); }, 2));
    EXPECT_FALSE(IsShown(Menu()->PlayerCard()));
    EXPECT_FALSE(screen->IsChangeAvartar);
    // The highest tier first, and it is chosen when the profile has no avatar.
    ASSERT_TRUE(RunUntil([&] { return !screen->AllData().empty(); }, 2));
    EXPECT_EQ(screen->AllData().front()->Name, "Burrow Boar");
    EXPECT_EQ(screen->CurrentAvatarName(), "Burrow Boar");
    Settle(0.5);
    EXPECT_FALSE(screen->ConfirmButton()->Interactable()); // nothing typed yet

    // Another avatar, by a tap on its cell.
    engine::ui::ListItem* second = screen->AvatarGrid()->mainScrollView()->ShownItem(1);
    ASSERT_NE(second, nullptr);
    // The name is optional in the model; a missing one becomes an empty text.
    std::string secondName = dynamic_cast<game::ui::AvatarItem*>(second)->Model()->Name.value_or("");
    Tap(second);
    EXPECT_EQ(screen->CurrentAvatarName(), secondName);
    // The chosen cell, and only it, shows its frame.
    for (engine::ui::ListItem* item : screen->AvatarGrid()->mainScrollView()->ShownItems()) {
        auto* cell = dynamic_cast<game::ui::AvatarItem*>(item);
        ASSERT_TRUE(cell && cell->SelectedImage());
        // The frame must hang under its own cell. A cell that pointed at another cell's frame
        // could otherwise look right here.
        EXPECT_TRUE(cell->SelectedImage()->GetTransform()->IsChildOf(cell->GetTransform()));
        EXPECT_EQ(IsShown(cell->SelectedImage()), cell->Model()->Name == secondName) << *cell->Model()->Name;
    }

    input.Tap(screen->NameField()->GetGameObject());
    // A name that ends in a hyphen is refused, while the hyphen inside "Ann-Marie" below is
    // accepted. Typing anything enables the button; the name itself is judged only when it is
    // pressed.
    input.Type("Ann-");
    Settle(0.1);
    EXPECT_TRUE(screen->ConfirmButton()->Interactable());
    Tap(screen->ConfirmButton());
    ASSERT_TRUE(RunUntil([&] { return IsShown(screen->OwnAlert()); }, 1));
    EXPECT_EQ(screen->OwnAlert()->Content(), "Invalid name, please try again");
    Settle(2.5); // the alert closes by itself
    // The refused name never left the client: the check comes before the request.
    EXPECT_EQ(Requests("POST", "/api/v1/player/set-player-profile"), 0);
    Screenshot("enter_name");

    input.Tap(screen->NameField()->GetGameObject()); // focusing selects the text: typing replaces it
    input.Type("Ann-Marie");
    Tap(screen->ConfirmButton());
    ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/v1/player/set-player-profile") == 1; }, 2));
    ASSERT_TRUE(RunUntil([&] { return !IsShown(screen); }, 2));
    // Other requests may follow the profile, so the last one is only a starting value and the loop
    // puts the profile's body in its place. The false argument makes unreadable JSON give a
    // discarded value instead of an exception.
    auto body = nlohmann::json::parse(server.Requests().back().body, nullptr, false);
    for (const auto& request : server.Requests()) {
        if (request.path == "/api/v1/player/set-player-profile") {
            body = nlohmann::json::parse(request.body, nullptr, false);
        }
    }
    EXPECT_EQ(body["player_name"], "Ann-Marie");
    // The name tapped in the grid is sent, not the one that was chosen by default.
    EXPECT_EQ(body["avatar"], secondName);
    EXPECT_EQ(Menu()->PlayerCard()->NameText()->GetText(), "Ann-Marie");
    EXPECT_TRUE(IsShown(Menu()->PlayerCard()));
}

TEST_F(MenuRoadTest, EscapeOnTheNameScreenGoesBackToTheLoginScreen) {
    server.SetState("/player/player_name", "");
    ReachMainMenu();
    ASSERT_TRUE(RunUntil([&] { return IsShown(EnterName()); }, 2));
    input.KeyPress(engine::ui::KeyCode::Escape);
    // Waits for both at once, since the two screens may overlap while one replaces the other.
    EXPECT_TRUE(RunUntil([] { return IsShown(Login()) && !IsShown(EnterName()); }, 2));
    EXPECT_FALSE(IsShown(Menu()));
    EXPECT_FALSE(IsShown(Views()->GetConfirmDialog()));
}

TEST_F(MenuRoadTest, TheSettingsSwitchesShowTheStoredValuesAndWriteTheirKeys) {
    // Only this switch has a stored value. The others have no key and start switched on, which is
    // why the events below are three "on" and one "off".
    engine::os::Preferences::SetInt("setting_type_vibrate", 0);
    ReachMainMenu();
    // Drops the events of the login and the menu, so that those found later come from the
    // settings.
    analytics->Clear();
    Tap(Menu(), "SettingsButton");
    game::ui::SettingViewController* settings = Settings();
    ASSERT_TRUE(RunUntil([&] { return IsShown(settings); }, 1));
    EXPECT_TRUE(Busy());
    EXPECT_TRUE(Logged("settings_click"));
    // Opening sets each switch from its key, which runs its handler once.
    for (const char* event : {"music_on", "sound_on", "vibrations_off", "hint_on"}) {
        EXPECT_TRUE(Logged(event)) << event;
    }
    auto* music = Child(settings, "Music")->GetComponent<game::ui::SettingOnOffToggle>();
    EXPECT_TRUE(music->CurrentValue());
    Settle(0.5);
    Screenshot("settings");

    // Each row has a child named "Switch", so the row is found first and the switch inside it
    // second.
    input.Tap(Child(Child(settings, "Music")->GetTransform(), "Switch"));
    EXPECT_FALSE(music->CurrentValue());
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::os::Preferences::GetInt("setting_type_music", -1), 0);
    EXPECT_TRUE(Logged("music_off"));
    input.Tap(Child(Child(settings, "Vibration")->GetTransform(), "Switch"));
    // The other direction: stored as 0 before the start, one tap makes it 1.
    EXPECT_EQ(engine::os::Preferences::GetInt("setting_type_vibrate", -1), 1);

    // Escape closes the settings and clears the busy flag; the menu does not ask to quit.
    input.KeyPress(engine::ui::KeyCode::Escape);
    EXPECT_TRUE(RunUntil([&] { return !IsShown(settings); }, 1));
    EXPECT_FALSE(Busy());
    EXPECT_FALSE(IsShown(Views()->GetConfirmDialog()));
    EXPECT_TRUE(IsShown(Menu()));
}

// A player reply without the run's inventory: the screens show what they can and go on.
TEST_F(MenuRoadTest, APlayerWithoutAnInventoryBreaksNoScreen) {
    // A copy of the server's player, without the inventory. It goes back both as state and as the
    // fixed reply, so the client gets it exactly in this form.
    nlohmann::json player = server.State("/player");
    player.erase("inventory");
    server.SetState("/player", player);
    server.SetReply("GET", "/api/v1/player/me", player);
    ReachMainMenu();
    // A dash stands in for the amount when there is no inventory to read it from.
    EXPECT_EQ(Child(Menu(), "Gold")->GetComponent<engine::ui::Text>()->GetText(), "-");
    OpenPanel("ArenaButton");
    // Whether a run exists is part of the inventory; without it the panel acts as if there were
    // none.
    EXPECT_FALSE(IsShown(Panel()->NewMatchButton()));
    // The fixed reply would hide what the play button changes on the server; from here the player
    // is answered from the server's state again.
    server.ClearReply("GET", "/api/v1/player/me");
    Tap(Panel()->ContinueButton());
    EXPECT_TRUE(SceneIs("Gameplay"));
}

// The screens the menu's buttons open come with their own scene builders; until one is there, its button
// keeps the player on the menu instead of closing it onto nothing.
TEST_F(MenuRoadTest, AButtonWhoseScreenIsNotInTheSceneKeepsTheMenu) {
    ReachMainMenu();
    const std::pair<const char*, const char*> buttons[] = {{"ShopButton", "shop_view"},
                                                           {"InventoryButton", "inventory_view"},
                                                           {"LibraryButton", "library_view"},
                                                           {"LeaderboardButton", "leader_board_view"},
                                                           {"MailButton", "mail_center"}};
    for (const auto& [button, view] : buttons) {
        if (Views()->GetViewByName(view)) {
            continue; // that screen is built: its own tests take the road
        }
        Tap(Menu(), button);
        // This also keeps the loop going: the next button can only be tapped while the menu is
        // still there.
        EXPECT_TRUE(IsShown(Menu())) << button;
    }
}

TEST_F(MenuRoadTest, EscapeOnTheMainMenuAsksToQuit) {
    ReachMainMenu();
    Settle(0.5);
    input.KeyPress(engine::ui::KeyCode::Escape);
    game::ui::ConfirmDialog* confirm = Views()->GetConfirmDialog();
    ASSERT_TRUE(RunUntil([&] { return IsShown(confirm); }, 1));
    Screenshot("quit_question");
    // Escape again answers no.
    input.KeyPress(engine::ui::KeyCode::Escape);
    EXPECT_TRUE(RunUntil([&] { return !confirm->IsShowing(); }, 1));
    EXPECT_FALSE(app.GetApp().HasQuit());
    input.KeyPress(engine::ui::KeyCode::Escape);
    // Asks for both again, because after the "no" the dialog may still be visible while it already
    // counts as closed. The Yes button may only be tapped once the question is open anew.
    ASSERT_TRUE(RunUntil([&] { return confirm->IsShowing() && IsShown(confirm); }, 1));
    Tap(confirm->YesButton());
    EXPECT_TRUE(RunUntil([&] { return app.GetApp().HasQuit(); }, 2));
}

} // namespace
} // namespace road_tests
