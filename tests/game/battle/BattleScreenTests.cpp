#include <gtest/gtest.h>

#include "engine/ui/Input.h"
#include "tests/game/battle/ScreensFixture.h"

namespace battle_tests {
namespace {

using engine::ui::KeyCode;
using P = engine::services::AnalyticsParameter;

class BattleScreenTest : public ScreensFixture {
protected:
    bool PlayedToResult(double limit = 30) {
        return Play([&] { return Shown(resultView) && Shown(resultView->WinRound()); }, limit) ||
               Shown(resultView->LoseRound());
    }
    // Taps the round panel once it has faded in, and waits for the way back to reach the shop.
    void ContinueToShop() {
        TapRoundPanelWhenIdle();
        ASSERT_TRUE(Play([&] { return Shown(shopView) && !Shown(battleView); }, 10));
    }
};

TEST_F(BattleScreenTest, AFightPlaysByItselfToItsResultAndTheWayBackReachesTheShop) {
    LogIn({ShortFight("VICTORY", 5, 5, 0, 1)});
    auto fight = FightOnBoard();
    ASSERT_NE(fight, nullptr);
    app.Step(2);
    // The run's numbers as the shop last had them, and the controls' looks: the first fight of the scene
    // plays by itself.
    EXPECT_EQ(battleView->HealthText()->GetText(), "5");
    EXPECT_EQ(battleView->CupsText()->GetText(), "0 / 10");
    EXPECT_EQ(battleView->RoundText()->GetText(), "1");
    EXPECT_TRUE(battle->IsAutoPlay());
    EXPECT_TRUE(battleView->AutoplayToggle()->IsActive());
    EXPECT_FALSE(battleView->SpeedToggle()->IsActive());
    EXPECT_FALSE(Shown(battleView->GoHomeButton()));

    ASSERT_TRUE(PlayedToResult());
    EXPECT_TRUE(Busy());
    ContinueToShop();
    // The way back refetched the run through the shop screen and rebuilt the shop from it.
    EXPECT_EQ(shopView->reloads, 1);
    EXPECT_EQ(shop->rebuilds, 1);
    EXPECT_EQ(shop->lineUpShown, 1);
    EXPECT_FALSE(battle->IsInBattle());
    EXPECT_FALSE(battle->BattleArea()->ActiveSelf());
    EXPECT_EQ(Events("round_start"), 1);
    EXPECT_EQ(Events("shop_phase"), 1);
    EXPECT_EQ(Events("shop_fill"), 1);
    ASSERT_TRUE(Play([&] { return !BarShown() && !Busy(); }, 3));
}

TEST_F(BattleScreenTest, EscapePausesTheFightAndClosingThePauseAlwaysResumesInAutoPlay) {
    LogIn({ShortFight("VICTORY", 5, 5, 0, 1)});
    ASSERT_NE(FightOnBoard(), nullptr);
    app.Step(2);
    // The player steps by hand, then pauses.
    Tap(battleView->AutoplayToggle());
    EXPECT_FALSE(battle->IsAutoPlay());
    EXPECT_EQ(Events("autoplay_off"), 1);
    Key(KeyCode::Escape);
    game::ui::AlertDialog* pause = views->GetAlertDialog();
    ASSERT_TRUE(Shown(pause));
    EXPECT_EQ(pause->Content(), engine::services::Localization::Get("shopscreen_pause_battle"));
    EXPECT_TRUE(Busy());
    EXPECT_FALSE(battleView->AutoplayToggle()->IsActive());
    // A second Escape while paused shows nothing more; a press on the board does nothing.
    Key(KeyCode::Escape);
    EXPECT_EQ(Events("autoplay_on"), 0);
    input->Tap(engine::Vector2{960, 540});
    ASSERT_TRUE(Play([&] { return !Shown(pause); }, 3));
    EXPECT_TRUE(battle->IsAutoPlay());
    EXPECT_TRUE(battleView->AutoplayToggle()->IsActive());
    EXPECT_EQ(Events("autoplay_on"), 1);
    EXPECT_FALSE(Busy());

    // Once the round has ended, Escape pauses nothing.
    ASSERT_TRUE(Play([&] { return battle->IsEndBattle(); }, 20));
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown(pause));
}

TEST_F(BattleScreenTest, TheControlsStepTheFightAndSwitchItsSpeed) {
    LogIn({ShortFight("VICTORY", 5, 5, 0, 1)});
    ASSERT_NE(FightOnBoard(), nullptr);
    app.Step(1);
    Tap(battleView->AutoplayToggle());
    ASSERT_FALSE(battle->IsAutoPlay());
    Tap(battleView->SpeedToggle());
    EXPECT_TRUE(battle->IsFastSpeed());
    EXPECT_FLOAT_EQ(battle->TimeScale(), 0.4f);
    EXPECT_TRUE(battleView->SpeedToggle()->IsActive());
    Tap(battleView->SpeedToggle());
    EXPECT_FLOAT_EQ(battle->TimeScale(), 0.6f);
    EXPECT_EQ(Events("fastforward_on"), 1);
    EXPECT_EQ(Events("fastforward_off"), 1);

    // In step mode each press of next step plays one action; the button looks idle between them.
    ASSERT_TRUE(Play([&] { return battle->IsReadyStart(); }, 10));
    app.RunFor(1.5);
    EXPECT_EQ(battle->TurnNumber(), 0);
    Tap(battleView->NextStepToggle());
    EXPECT_EQ(battle->TurnNumber(), 1);
    ASSERT_TRUE(Play([&] { return battle->CurrentAction()->IsComplete(); }, 10));
    EXPECT_TRUE(battleView->NextStepToggle()->IsActive());
    app.RunFor(2);
    EXPECT_EQ(battle->TurnNumber(), 1);
    Tap(battleView->NextStepToggle());
    EXPECT_TRUE(battle->IsEndBattle());
}

TEST_F(BattleScreenTest, AReplayLeavesOnEscapeAndEveryReturnToTheShopEndsReplayMode) {
    LogIn({ShortFight("VICTORY", 5, 5, 0, 1), ShortFight("VICTORY", 5, 5, 1, 2)});
    // A replay that Escape leaves: straight back to the shop, no pause.
    battleView->SetReplayMode(true);
    ASSERT_NE(FightOnBoard(), nullptr);
    app.Step(2);
    EXPECT_TRUE(Shown(battleView->GoHomeButton()));
    Key(KeyCode::Escape);
    EXPECT_FALSE(battleView->IsReplayMode());
    EXPECT_FALSE(Shown(views->GetAlertDialog()));
    ASSERT_TRUE(Play([&] { return Shown(shopView) && !Shown(battleView); }, 10));
    ASSERT_TRUE(Play([&] { return !Busy(); }, 3));

    // A replay that ends through the result screen ends replay mode too, so the next real fight pauses on
    // Escape and shows no way out of a replay.
    battleView->SetReplayMode(true);
    battle->InitBattleData(battle->LastFightData());
    views->ShowViewByName("battle_view");
    ASSERT_TRUE(PlayedToResult());
    ContinueToShop();
    EXPECT_FALSE(battleView->IsReplayMode());
    ASSERT_TRUE(Play([&] { return !Busy(); }, 3));
    ASSERT_NE(FightOnBoard(), nullptr);
    app.Step(2);
    EXPECT_FALSE(Shown(battleView->GoHomeButton()));
    Key(KeyCode::Escape);
    EXPECT_TRUE(Shown(views->GetAlertDialog()));
}

TEST_F(BattleScreenTest, TheSettingsSwitchAutoPlayOffAndTheirClosingSwitchesItBackOn) {
    LogIn({ShortFight("VICTORY", 5, 5, 0, 1)});
    ASSERT_NE(FightOnBoard(), nullptr);
    app.Step(2);
    ASSERT_TRUE(battle->IsAutoPlay());
    Tap(battleView->GetGameObject()->GetTransform()->Find("Menu/SettingsButton")->GetGameObject());
    ASSERT_TRUE(Shown(settings));
    EXPECT_FALSE(battle->IsAutoPlay());
    EXPECT_FALSE(battleView->AutoplayToggle()->IsActive());
    EXPECT_EQ(Events("settings_click"), 1);
    settings->OnClose();
    EXPECT_TRUE(battle->IsAutoPlay());
    EXPECT_EQ(Events("autoplay_on"), 1);
}

TEST_F(BattleScreenTest, TheWayBackReportsTheRoundTheShopAndItsFill) {
    json first = Pet("a", 0, 2, 3, "DOG");
    first["level"] = 2;
    first["exp"] = {{"current", 1}, {"max", 4}};
    first["tier"] = 3;
    json second = Pet("b", 1, 1, 1, "CAT");
    second["exp"] = {{"current", 1}, {"max", 0}};
    server.SetState("/player/formation_pets", json::array({first, second}));
    server.SetState("/player/shop_pets", json::array());
    LogIn({ShortFight("VICTORY", 5, 5, 0, 1)});
    ASSERT_NE(FightOnBoard(), nullptr);
    ASSERT_TRUE(PlayedToResult());
    ContinueToShop();

    // The run as the way back refetched it: round 2 after the fight, one cup.
    std::vector<P> round = {
        {"pet_1_tag", "DOG"}, {"pet_1_tier", 3},    {"pet_1_exp", 2.25}, {"pet_2_tag", "CAT"},
        {"pet_2_tier", 1},    {"pet_2_exp", 1.0},   {"pet_5_tag", ""},   {"pet_5_tier", ""},
        {"pet_5_exp", ""},    {"pet_4_tag", ""},    {"pet_4_tier", ""},  {"pet_4_exp", ""},
        {"pet_3_tag", ""},    {"pet_3_tier", ""},   {"pet_3_exp", ""},   {"match_number", 0},
        {"round_number", 2},  {"player_health", 5}, {"player_score", 1}, {"player_mana", 10}};
    EXPECT_EQ(LastEvent("round_start"), round);
    std::vector<P> phase = {{"match_number", 0}, {"round_number", 2}, {"player_health", 5},
                            {"player_score", 1}, {"player_mana", 10}, {"was_frozen", "False"}};
    EXPECT_EQ(LastEvent("shop_phase"), phase);
    std::vector<P> fill = {{"shop_5_tag", ""},  {"shop_5_tier", ""},      {"shop_4_tag", ""},
                           {"shop_4_tier", ""}, {"shop_3_tag", ""},       {"shop_3_tier", ""},
                           {"shop_2_tag", ""},  {"shop_2_tier", ""},      {"shop_1_tag", ""},
                           {"shop_1_tier", ""}, {"source", "roundstart"}, {"shop_tier", 1}};
    EXPECT_EQ(LastEvent("shop_fill"), fill);
}

TEST_F(BattleScreenTest, InTheTutorialTheWayBackPlaysThePendingStepAndReportsNothing) {
    shop->tutorial = true;
    LogIn({ShortFight("VICTORY", 5, 5, 0, 1)});
    ASSERT_NE(FightOnBoard(), nullptr);
    ASSERT_TRUE(PlayedToResult());
    // No cup track in the tutorial.
    EXPECT_FALSE(Shown(resultView->WinRound()->Track()));
    ContinueToShop();
    EXPECT_EQ(shop->lineUpShown, 1);
    EXPECT_EQ(shop->pendingSteps, 1);
    EXPECT_EQ(shop->rebuilds, 0);
    EXPECT_EQ(shopView->reloads, 0);
    EXPECT_EQ(Events("round_start") + Events("shop_phase") + Events("shop_fill"), 0);
}

TEST_F(BattleScreenTest, AFailedRefreshOnTheWayBackStillReachesTheShop) {
    std::vector<json> fights;
    for (int i = 0; i < 4; ++i) {
        fights.push_back(ShortFight("VICTORY", 5, 5, i, i + 1));
    }
    LogIn(fights);
    using localserver::Failure;
    std::vector<std::pair<const char*, Failure>> faults = {
        {"closed connection", Failure::Of(Failure::Kind::Close)},
        {"HTTP 500", Failure::Of(Failure::Kind::ServerError)},
        {"HTML body", Failure::Of(Failure::Kind::Html)},
        {"success false", Failure::Refuse("Not now", 400)},
    };
    int backs = 0;
    for (const auto& [name, failure] : faults) {
        SCOPED_TRACE(name);
        ASSERT_NE(FightOnBoard(), nullptr);
        ASSERT_TRUE(PlayedToResult());
        server.AddFailure("GET", "/api/v1/player/me", failure);
        ContinueToShop();
        server.ClearFailures();
        // The shop is back with a word on the run it could not refresh; closing it gives the shop its input.
        game::ui::AlertDialog* alert = views->GetAlertDialog();
        ASSERT_TRUE(Play([&] { return !BarShown() && Shown(alert); }, 3));
        EXPECT_EQ(alert->Content(), game::battle::BattleViewController::RefreshFailedTextKey);
        EXPECT_EQ(shopView->reloads, ++backs); // redrawn from what the session holds
        input->Tap(engine::Vector2{960, 540});
        ASSERT_TRUE(Play([&] { return !Shown(alert) && !Busy(); }, 3));
    }
}

} // namespace
} // namespace battle_tests
