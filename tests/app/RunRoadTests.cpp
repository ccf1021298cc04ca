#include "GameplayFixture.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <set>
#include <tuple>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleViewController.h"
#include "game/battle/LoseGameView.h"
#include "game/battle/LoseRoundView.h"
#include "game/battle/MatchingInfoView.h"
#include "game/battle/ResultViewController.h"
#include "game/battle/WinGameView.h"
#include "game/battle/WinRoundView.h"
#include "game/shop/TransactionScreen.h"
#include "game/ui/CharmEquipSlot.h"
#include "game/ui/CharmsEquipManager.h"
#include "game/ui/InventoryCharmsScrollView.h"
#include "game/ui/LoadingProgressBar.h"

namespace road_tests {
namespace {

// Whole runs from the start of the client: the ranked road through the charm equipment scene, or the arena
// panel, into "Gameplay"; a purchase and a fight each round through the versus screen, the playback and the
// round result, until the run's summary, then home to the main menu.
class RunRoadTest : public GameplayFixture {
protected:
    // A run of three-mana pets with three mana a round, at the given health and cups to win; every fight
    // ends as the result says.
    void SetUpRun(const std::string& result, int health, int cupsToWin) {
        SetRun({}, {"Scootie", "Lab Rat", "Woofle Squire"}, 3);
        server.SetState("/round_mana", 3);
        server.SetState("/player/inventory/health", {{"current", health}, {"max", health}});
        server.SetState("/player/inventory/cup", {{"current", 0}, {"max", cupsToWin}});
        json fights = server.State("/fights");
        json fight;
        for (const json& f : fights) {
            if (f["battle"].value("result", "") == result) {
                fight = f;
            }
        }
        ASSERT_FALSE(fight.is_null()) << result;
        server.SetState("/fights", json::array({fight}));
    }
    // The run as it stands is also the one the server starts when a new run begins.
    void ScriptNewRunAsThisOne() {
        json player = server.State("/player");
        json run = json::object();
        for (const char* key : {"inventory", "formation_pets", "shop_pets", "equipment_charms"}) {
            run[key] = player[key];
        }
        server.SetState("/new_run", run);
    }
    // A tap on the shown alert; its close action may start a scene change, which keeps the screen busy.
    void CloseAlert() {
        ASSERT_TRUE(IsShown(Alert()));
        input.Tap(engine::Vector2{960, 540});
        ASSERT_TRUE(RunUntil([] { return !IsShown(Alert()); }, 3));
    }

    // The ranked road: the main menu's ranked panel, the charm equipment scene with one charm dragged onto
    // its first slot, and its go button into the shop.
    void EnterShopRanked() {
        ReachMainMenu();
        OpenRankedPanel();
        EnterShopFromRankedPanel();
    }
    void OpenRankedPanel() {
        Tap(Menu(), "RankMatchButton");
        ASSERT_TRUE(RunUntil([] { return IsShown(Menu()->Panel()) && Menu()->Panel()->IsShowing(); }, 3));
        Settle(0.5);
    }
    void EnterShopFromRankedPanel() {
        Tap(Menu()->Panel()->ContinueButton());
        auto equip = [] { return RoadFixture::View<game::ui::CharmsEquipManager>("charm_view"); };
        ASSERT_TRUE(RunUntil(
            [&] {
                return engine::SceneManager::ActiveSceneName() == "CharmsEquipment" && IsShown(equip()) &&
                       !equip()->Slots().empty() && !IsShown(equip()->LoadingPanel()) && BarHidden();
            },
            10));
        Settle(0.5);
        engine::ui::ListItem* cell = equip()->Grid()->GridView()->ShownItem(0);
        ASSERT_NE(cell, nullptr);
        input.Drag(cell->GetGameObject(), equip()->Slots()[0]->GetGameObject(), 12);
        ASSERT_TRUE(RunUntil([&] { return equip()->Slots()[0]->Model() != nullptr; }, 3));
        Settle(0.6);
        ASSERT_TRUE(IsShown(equip()->GoButton()));
        Tap(equip()->GoButton());
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Gameplay"; }, 10));
        ASSERT_TRUE(RunUntil([&] { return IsShown(View()) && !Busy() && BarHidden(); }, 10));
        Settle(0.6);
        EXPECT_EQ(Requests("POST", "/api/v1/charm/add-equipment"), 1);
        EXPECT_EQ(Requests("POST", "/api/v1/charm/confirm"), 1);
        EXPECT_EQ(View()->CharmBar()->CharmItems().size(), 1u); // the charm came along
        server.ClearRequests();
    }

    static game::battle::BattleViewController* BattleView() {
        return RoadFixture::View<game::battle::BattleViewController>("battle_view");
    }
    static game::battle::ResultViewController* Result() {
        return RoadFixture::View<game::battle::ResultViewController>("result_view");
    }
    static ::MatchingInfoView* Versus() {
        auto found = engine::FindObjectsOfType<::MatchingInfoView>(true);
        return found.empty() ? nullptr : found.front();
    }
    static game::battle::BattleManager* Battle() { return game::battle::BattleManager::FindInScene(); }
    static game::battle::RoundResultPanel* RoundPanel() {
        auto* result = Result();
        if (!result) {
            return nullptr;
        }
        if (IsShown(result->WinRound())) {
            return result->WinRound();
        }
        return IsShown(result->LoseRound()) ? result->LoseRound() : nullptr;
    }
    static game::battle::MatchSummaryView* Summary() {
        auto* result = Result();
        if (!result) {
            return nullptr;
        }
        if (IsShown(result->WinGame())) {
            return result->WinGame();
        }
        return IsShown(result->LoseGame()) ? result->LoseGame() : nullptr;
    }
    // The shop of the next round takes input: its screen shows, the bar and the round-start card have gone.
    bool ShopReady(double limit = 15) {
        return RunUntil(
            [] {
                auto cards = engine::FindObjectsOfType<game::shop::TransactionScreen>();
                return IsShown(View()) && !Busy() && BarHidden() && !IsShown(BattleView()) && cards.empty();
            },
            limit);
    }
    int ScenesLoaded(const std::string& name) {
        int n = 0;
        for (const auto& entry : app.Logs().Entries()) {
            n += entry.message == "Scene loaded: " + name;
        }
        return n;
    }

    // The first card of the deck onto that slot, which spends the round's mana.
    void Buy(int slot) {
        ASSERT_TRUE(ShopReady());
        Idle();
        int buys = static_cast<int>(Bodies("/shop/buy-pet").size());
        game::shop::PetCardUI* card = nullptr;
        for (const auto& c : Deck()->LstCards()) {
            if (c && (!card || c->IndexInDeck() < card->IndexInDeck())) {
                card = c.Get();
            }
        }
        ASSERT_NE(card, nullptr);
        DragTo(testing_support::InputDriver::PointOf(card->GetGameObject()), SlotPoint(slot));
        ASSERT_TRUE(RunUntil([&] { return static_cast<int>(Bodies("/shop/buy-pet").size()) > buys; }, 5));
        Idle();
        ASSERT_EQ(Mana(), 0);
    }
    // The fight, through the versus screen and the playback, to its round result, which is then tapped.
    // Screenshots of these screens are taken when a prefix is given.
    void FightToResult(const std::string& shots = "") {
        Tap(Child(View(), "FightButton"));
        ASSERT_TRUE(RunUntil([] { return IsShown(Versus()); }, 8));
        if (!shots.empty()) {
            // Both sides have come in.
            ASSERT_TRUE(RunUntil([] { return Versus()->MainGroup()->Alpha() >= 1; }, 3));
            app.RunFor(1.2);
            Screenshot(shots + "_versus");
        }
        ASSERT_TRUE(RunUntil([] { return IsShown(BattleView()) && Battle()->IsInBattle(); }, 10));
        if (!shots.empty()) {
            ASSERT_TRUE(RunUntil([] { return Battle()->IsReadyStart(); }, 5));
            app.RunFor(1.5);
            Screenshot(shots + "_battle");
        }
        ASSERT_TRUE(RunUntil([] { return RoundPanel() && !RoundPanel()->IsFading(); }, 60));
        if (!shots.empty()) {
            Screenshot(shots + "_round_result");
        }
        Tap(RoundPanel());
    }
    void PlayRound(int slot, const std::string& shots = "") {
        Buy(slot);
        if (!HasFatalFailure()) {
            FightToResult(shots);
        }
    }
    // Plays rounds until the run's summary shows; the number of rounds played.
    int PlayToSummary(const std::string& shots) {
        int rounds = 0;
        while (!HasFatalFailure() && rounds < 6) {
            PlayRound(rounds, rounds == 0 ? shots : "");
            ++rounds;
            bool next = RunUntil(
                [] { return (Summary() && !Summary()->IsFading()) || (IsShown(View()) && BarHidden()); }, 15);
            if (!next || Summary()) {
                break;
            }
        }
        return rounds;
    }
    void GoHome() {
        engine::GameObject* home = Summary()->GetTransform()->Find("Box/HomeButton")->GetGameObject();
        Tap(home);
        ASSERT_TRUE(RunUntil([&] { return ScenesLoaded("MainMenu") == 2; }, 15));
        ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && BarHidden() && !Busy(); }, 10));
    }

    // The game server's requests in order, without pictures and the probe.
    std::vector<std::string> ApiCalls() const {
        std::vector<std::string> calls;
        for (const auto& request : server.Requests()) {
            if (request.path.rfind("/api/v1/", 0) == 0) {
                calls.push_back(request.method + " " + request.path.substr(7));
            }
        }
        return calls;
    }
    // The analytics events of the run, of the kinds the road checks, in order.
    std::vector<std::string> RunEvents() const {
        static const std::set<std::string> kinds = {
            "buy_pet",   "combat_phase", "round_end",   "round_start",  "shop_phase",     "shop_fill",
            "match_won", "match_lost",   "autoplay_on", "autoplay_off", "fastforward_on", "fastforward_off"};
        std::vector<std::string> events;
        for (const auto& e : analytics->Events()) {
            if (kinds.count(e.name)) {
                events.push_back(e.name);
            }
        }
        return events;
    }
    static int64_t IntParameter(const engine::services::RecordingAnalyticsSink::Event& e,
                                const std::string& name) {
        for (const auto& p : e.parameters) {
            if (p.name == name && std::holds_alternative<int64_t>(p.value)) {
                return std::get<int64_t>(p.value);
            }
        }
        return -1;
    }
    static std::vector<std::string> Repeat(int times, const std::vector<std::string>& block) {
        std::vector<std::string> out;
        for (int i = 0; i < times; ++i) {
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }
    static std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

// The requests of a round the run goes on from, and of its last round.
const std::vector<std::string> kRoundCalls = {"POST /shop/buy-pet", "POST /battle/fight", "GET /player/me",
                                              "POST /player/check-start-round"};
const std::vector<std::string> kLastRoundCalls = {"POST /shop/buy-pet", "POST /battle/fight"};
// The analytics of the same rounds.
const std::vector<std::string> kRoundEvents = {"buy_pet",     "combat_phase", "round_end",
                                               "round_start", "shop_phase",   "shop_fill"};
const std::vector<std::string> kLastRoundEvents = {"buy_pet", "combat_phase", "round_end"};

TEST_F(RunRoadTest, AWonRankedRunEndsAsChampionAndGoesHome) {
    SetUpRun("VICTORY", 5, 3);
    EnterShopRanked();
    ASSERT_EQ(PlayToSummary("run"), 3);
    auto* win = Result()->WinGame();
    ASSERT_TRUE(IsShown(win));
    EXPECT_FALSE(IsShown(Result()->LoseGame()));
    EXPECT_EQ(win->CupText()->GetText(), "3");
    EXPECT_EQ(win->MaxCupText()->GetText(), "/3");
    EXPECT_EQ(win->HealthText()->GetText(), "5");
    EXPECT_EQ(win->RatingText()->GetText(), "+12");
    EXPECT_EQ(win->TeamNameText()->GetText(), "Tester");
    EXPECT_EQ(win->Cards().size(), 2u); // the fight's own line-up
    app.RunFor(0.8);                    // the pictures arrive
    Screenshot("run_champion_summary");

    EXPECT_EQ(ApiCalls(), Join(Repeat(2, kRoundCalls), kLastRoundCalls));
    EXPECT_EQ(RunEvents(), Join(Repeat(2, kRoundEvents), Join(kLastRoundEvents, {"match_won"})));
    // Each new round is reported with the run as the server left it.
    std::vector<std::pair<int64_t, int64_t>> rounds; // round, cups
    for (const auto& e : analytics->Events()) {
        if (e.name == "round_start") {
            rounds.emplace_back(IntParameter(e, "round_number"), IntParameter(e, "player_score"));
        }
    }
    EXPECT_EQ(rounds, (std::vector<std::pair<int64_t, int64_t>>{{2, 1}, {3, 2}}));

    server.ClearRequests();
    GoHome();
    ASSERT_FALSE(ApiCalls().empty());
    EXPECT_EQ(ApiCalls().front(), "GET /player/me"); // the refresh on the way home
}

TEST_F(RunRoadTest, ALostArenaRunEndsEliminatedAndGoesHome) {
    SetUpRun("DEFEAT", 2, 10);
    EnterShop();
    ASSERT_EQ(PlayToSummary("lost"), 2); // screenshots of the first round, a lost one
    auto* lose = Result()->LoseGame();
    ASSERT_TRUE(IsShown(lose));
    EXPECT_FALSE(IsShown(Result()->WinGame()));
    EXPECT_EQ(lose->HealthText()->GetText(), "0");
    EXPECT_EQ(lose->CupText()->GetText(), "0");
    EXPECT_EQ(lose->RatingText()->GetText(), "-8");
    EXPECT_EQ(lose->DefeatedByText()->GetText(), "Rival");
    app.RunFor(0.8);
    Screenshot("run_eliminated_summary");

    EXPECT_EQ(ApiCalls(), Join(kRoundCalls, kLastRoundCalls));
    EXPECT_EQ(RunEvents(), Join(kRoundEvents, Join(kLastRoundEvents, {"match_lost"})));
    GoHome();
}

// After a run has ended, home, the ranked panel offers play without a run, and play starts a fresh run: round
// one, full health, no cups, and its fights go through.
class NewRunAfterEndTest : public RunRoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NewRunAfterEndTest, ANewRankedRunAfterAnEndedOnePlaysAFreshRoundOne) {
    const bool won = std::string(GetParam()) == "VICTORY";
    SetUpRun(GetParam(), won ? 5 : 2, won ? 3 : 10);
    ScriptNewRunAsThisOne();
    EnterShopRanked();
    ASSERT_EQ(PlayToSummary(""), won ? 3 : 2);
    ASSERT_TRUE(won ? IsShown(Result()->WinGame()) : IsShown(Result()->LoseGame()));
    GoHome();

    OpenRankedPanel();
    auto* panel = Menu()->Panel();
    EXPECT_FALSE(IsShown(panel->NewMatchButton())); // the run has ended: nothing to continue
    EXPECT_EQ(panel->ContinueButton()->GetComponentInChildren<engine::ui::Text>()->GetText(),
              English("mainmenu_play"));
    server.ClearRequests();
    EnterShopFromRankedPanel();
    auto inventory = Shop()->PlayerData()->Inventory();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->Round, 1);
    ASSERT_NE(inventory->Health, nullptr);
    EXPECT_GT(inventory->Health->Current, 0);
    EXPECT_EQ(inventory->Health->Current, inventory->Health->Max);
    EXPECT_EQ(inventory->CupWon ? inventory->CupWon->Current : -1, 0);
    EXPECT_EQ(View()->RoundText()->GetText(), "1");
    EXPECT_EQ(View()->HealthText()->GetText(), std::to_string(inventory->Health->Max));

    int fights = Requests("POST", "/api/v1/battle/fight");
    PlayRound(0);
    ASSERT_TRUE(RunUntil(
        [] { return (Summary() && !Summary()->IsFading()) || (IsShown(View()) && BarHidden()); }, 15));
    EXPECT_EQ(Requests("POST", "/api/v1/battle/fight"), fights + 1);
    EXPECT_FALSE(AlertShows(English("shopscreen_run_over")));
    EXPECT_FALSE(AlertShows(English("shopscreen_fight_failed")));
}

INSTANTIATE_TEST_SUITE_P(Ends, NewRunAfterEndTest, ::testing::Values("VICTORY", "DEFEAT"));

// The server refuses a fight because the run has ended (here elsewhere, behind the shop's back): the shop
// says so, takes the player home, and a new match starts from there.
TEST_F(RunRoadTest, AFightRefusedBecauseTheRunIsOverTakesThePlayerHome) {
    SetUpRun("VICTORY", 5, 10);
    ScriptNewRunAsThisOne();
    EnterShop();
    auto* energy = game::net::EnergySystem::Instance();
    int before = energy->CurrentEnergy();
    Buy(0);
    server.SetState("/player/inventory/health/current", 0);
    Tap(Child(View(), "FightButton"));
    ASSERT_TRUE(RunUntil([] { return AlertShows(English("shopscreen_run_over")); }, 15));
    EXPECT_FALSE(IsShown(BattleView()));
    EXPECT_EQ(energy->CurrentEnergy(), before); // no fight was played
    Settle(0.5);
    Screenshot("run_over_alert");
    CloseAlert();
    ASSERT_TRUE(RunUntil([&] { return ScenesLoaded("MainMenu") == 2; }, 15));
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && BarHidden() && !Busy(); }, 10));

    // The way to a new match: the arena panel's play starts a fresh run.
    Tap(Menu(), "ArenaButton");
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()->Panel()) && Menu()->Panel()->IsShowing(); }, 3));
    Settle(0.5);
    Tap(Menu()->Panel()->ContinueButton());
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Gameplay"; }, 10));
    ASSERT_TRUE(ShopReady());
    auto inventory = Shop()->PlayerData()->Inventory();
    ASSERT_TRUE(inventory && inventory->Health);
    EXPECT_EQ(inventory->Round, 1);
    EXPECT_GT(inventory->Health->Current, 0);
    PlayRound(0);
    ASSERT_TRUE(ShopReady());
}

int Count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

TEST_F(RunRoadTest, TheLastFightReplaysFromTheShopAndThePlaybackControlsWork) {
    SetUpRun("VICTORY", 5, 10);
    EnterShop();
    PlayRound(0);
    ASSERT_TRUE(ShopReady());

    // The replay plays the kept fight without asking the server; Escape goes straight back to the shop.
    ASSERT_TRUE(IsShown(View()->ReplayButton()));
    Tap(View()->ReplayButton());
    ASSERT_TRUE(RunUntil([] { return IsShown(BattleView()) && Battle()->IsReadyStart(); }, 10));
    EXPECT_TRUE(BattleView()->IsReplayMode());
    EXPECT_TRUE(IsShown(BattleView()->GoHomeButton()));
    input.KeyPress(engine::ui::KeyCode::Escape);
    ASSERT_TRUE(ShopReady());
    EXPECT_FALSE(BattleView()->IsReplayMode());
    EXPECT_FALSE(IsShown(Alert()));
    EXPECT_EQ(Count(ApiCalls(), "POST /battle/fight"), 1);

    // A replay watched to its result also ends replay mode on the way back.
    Tap(View()->ReplayButton());
    ASSERT_TRUE(RunUntil([] { return RoundPanel() && !RoundPanel()->IsFading(); }, 60));
    Tap(RoundPanel());
    ASSERT_TRUE(ShopReady());
    EXPECT_FALSE(BattleView()->IsReplayMode());

    // The next real fight: step by step, both speeds, and Escape pauses it.
    Buy(1);
    Tap(Child(View(), "FightButton"));
    ASSERT_TRUE(RunUntil([] { return IsShown(BattleView()) && Battle()->IsInBattle(); }, 10));
    EXPECT_FALSE(IsShown(BattleView()->GoHomeButton()));
    analytics->Clear();
    Tap(BattleView()->AutoplayToggle());
    EXPECT_FALSE(Battle()->IsAutoPlay());
    ASSERT_TRUE(RunUntil([] { return Battle()->IsReadyStart(); }, 5));
    app.RunFor(2); // nothing plays by itself
    size_t queued = Battle()->QueuedActions();
    ASSERT_GE(queued, 2u);
    Tap(BattleView()->NextStepToggle());
    ASSERT_TRUE(RunUntil([&] { return Battle()->QueuedActions() == queued - 1; }, 3));
    app.RunFor(3);
    EXPECT_EQ(Battle()->QueuedActions(), queued - 1);

    Tap(BattleView()->SpeedToggle());
    EXPECT_TRUE(Battle()->IsFastSpeed());
    EXPECT_FLOAT_EQ(Battle()->TimeScale(), game::battle::BattleManager::FastTimeScale);
    Tap(BattleView()->SpeedToggle());
    EXPECT_FALSE(Battle()->IsFastSpeed());
    EXPECT_FLOAT_EQ(Battle()->TimeScale(), game::battle::BattleManager::NormalTimeScale);

    input.KeyPress(engine::ui::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([] { return AlertShows(English("shopscreen_pause_battle")); }, 2));
    EXPECT_TRUE(Busy());
    EXPECT_FALSE(Battle()->IsAutoPlay());
    DismissAlert(); // the fight goes on by itself, from step mode too
    EXPECT_TRUE(Battle()->IsAutoPlay());

    // The settings stop it over the battle; closing them plays on.
    Tap(BattleView(), "SettingsButton");
    ASSERT_TRUE(RunUntil([] { return IsShown(Settings()); }, 2));
    EXPECT_FALSE(Battle()->IsAutoPlay());
    Settle(0.5);
    Tap(Settings(), "CloseButton");
    ASSERT_TRUE(RunUntil([] { return !IsShown(Settings()) && !Busy(); }, 2));
    EXPECT_TRUE(Battle()->IsAutoPlay());
    EXPECT_EQ(RunEvents(), (std::vector<std::string>{"autoplay_off", "fastforward_on", "fastforward_off",
                                                     "autoplay_on", "autoplay_on"}));
    ASSERT_TRUE(RunUntil([] { return RoundPanel() && !RoundPanel()->IsFading(); }, 60));
    Tap(RoundPanel());
    ASSERT_TRUE(ShopReady());
}

// The refresh after a fight failed, so the shop shows the run as it was before the fight: its next call
// fetches the run first, and the shop then shows the new round's numbers.
TEST_F(RunRoadTest, AShopTheRefreshAfterAFightLeftBehindFetchesTheRunBeforeItsNextCall) {
    SetUpRun("VICTORY", 5, 3);
    EnterShop();
    Buy(0);
    server.AddFailure("GET", "/api/v1/player/me", Failure::Of(Failure::Kind::Html));
    FightToResult();
    ASSERT_TRUE(RunUntil([] { return AlertShows(English("battlescreen_refresh_failed")); }, 60));
    server.ClearFailures();
    DismissAlert();
    ASSERT_TRUE(ShopReady());
    EXPECT_EQ(View()->ManaText()->GetText(), "0"); // as before the fight
    ASSERT_EQ(server.State("/player/inventory/mana"), 3);
    Idle();
    server.ClearRequests();
    DragTo(SlotPoint(0), SlotPoint(2));
    ASSERT_TRUE(RunUntil([&] { return Requests("POST", "/api/v1/formation/swap-position") == 1; }, 5));
    Idle();
    EXPECT_EQ(ApiCalls().front(), "GET /player/me");
    EXPECT_EQ(View()->ManaText()->GetText(), "3");
    EXPECT_FALSE(IsShown(Alert())) << Alert()->Content();
}

// Each server call of a run's screens fails once: the fight (the shop comes back with its energy and the
// fight goes through next time), the refresh after it (the shop comes back and says so) and the refresh on
// the way home (home all the same).
class RunFailureTest : public RunRoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(RunFailureTest, EveryCallOfTheRunFailingLeavesAWayOn) {
    const Fault fault = Faults().at(static_cast<size_t>(GetParam()));
    SCOPED_TRACE(fault.name);
    SetUpRun("VICTORY", 5, 3);
    EnterShop();
    auto* energy = game::net::EnergySystem::Instance();
    int before = energy->CurrentEnergy();

    Buy(0);
    // Waits are long enough for the client's request time-out to run out in real time.
    server.AddFailure("POST", "/api/v1/battle/fight", fault.failure.Times(1));
    Tap(Child(View(), "FightButton"));
    ASSERT_TRUE(RunUntil([] { return AlertShows(English("shopscreen_fight_failed")); }, 60));
    EXPECT_EQ(energy->CurrentEnergy(), before);
    EXPECT_FALSE(IsShown(BattleView()));
    DismissAlert();

    // Every try fails, the client's own resend of a read included.
    server.AddFailure("GET", "/api/v1/player/me", fault.failure);
    FightToResult();
    ASSERT_TRUE(RunUntil([] { return AlertShows(English("battlescreen_refresh_failed")); }, 60));
    server.ClearFailures();
    EXPECT_TRUE(IsShown(View()));
    EXPECT_EQ(Formation(), (std::vector<std::string>{"shop-0", "", "", "", ""})); // what the shop showed
    DismissAlert();
    EXPECT_EQ(energy->CurrentEnergy(), before - 1);

    // The shop still fights, until the run is won (a fight whose answer came too late may have counted).
    for (int round = 0, slot = 1; round < 2 && !Summary(); ++round) {
        ASSERT_TRUE(ShopReady());
        if (Mana() > 0) {
            Buy(slot++);
        }
        FightToResult();
        ASSERT_TRUE(RunUntil(
            [] { return (Summary() && !Summary()->IsFading()) || (IsShown(View()) && BarHidden()); }, 15));
    }
    ASSERT_NE(Summary(), nullptr);
    server.AddFailure("GET", "/api/v1/player/me", fault.failure);
    Tap(Summary()->GetTransform()->Find("Box/HomeButton")->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return app.Logs().Contains("could not be refreshed on the way home"); }, 60));
    server.ClearFailures();
    ASSERT_TRUE(RunUntil([&] { return ScenesLoaded("MainMenu") == 2; }, 15));
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && BarHidden() && !Busy(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(Faults, RunFailureTest, ::testing::Range(0, 7));

// A fight reply that succeeds but holds no whole fight: no battle, no turns, or no round's end. The playback
// runs out of turns, and the board is left as a result would leave it: the run refreshed, the next round's
// shop (or the summary of a run that is over), the player told. The server applied each fight (the test moves
// its round on, as the canned reply does not).
TEST_F(RunRoadTest, AFightThatCannotBePlayedToItsEndLeadsOnAndIsTold) {
    SetUpRun("VICTORY", 5, 10);
    json whole = server.State("/fights").at(0);
    json noTurns = whole;
    noTurns["battle"]["turns"] = json::array();
    json noEnd = whole;
    json& turns = noEnd["battle"]["turns"];
    turns.erase(std::remove_if(turns.begin(), turns.end(),
                               [](const json& t) { return t.value("action_type", "") == "EndRound"; }),
                turns.end());
    ASSERT_FALSE(turns.empty());
    struct Case {
        const char* name;
        json fight;
        bool refreshFails;
    };
    const std::vector<Case> cases = {
        {"data {}", json::object(), false},
        {"a battle without turns", noTurns, false},
        {"turns without the round's end", noEnd, false},
        {"the refresh after it fails", noEnd, true},
    };
    EnterShop();
    Buy(0);
    const std::string fightPath = "/api/v1/battle/fight";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ShopReady());
        int round = server.State("/player/inventory/round").get<int>();
        int fights = Requests("POST", fightPath);
        int refreshes = Requests("GET", "/api/v1/player/me");
        server.SetReply("POST", fightPath, c.fight);
        if (c.refreshFails) {
            server.AddFailure("GET", "/api/v1/player/me", Failure::Of(Failure::Kind::ServerError));
        }
        Tap(Child(View(), "FightButton"));
        ASSERT_TRUE(RunUntil([&] { return Requests("POST", fightPath) == fights + 1; }, 8));
        server.SetState("/player/inventory/round", round + 1);
        ASSERT_TRUE(RunUntil([] { return IsShown(BattleView()) && Battle()->IsInBattle(); }, 10));
        ASSERT_TRUE(RunUntil([] { return AlertShows(English("battlescreen_fight_unfinished")); }, 30));
        if (c.fight.empty()) {
            Settle(0.5); // the alert has popped up
            Screenshot("unfinished_fight_alert_over_the_shop");
        }
        EXPECT_TRUE(IsShown(View()));
        EXPECT_FALSE(IsShown(BattleView()));
        EXPECT_FALSE(Battle()->IsInBattle());
        EXPECT_GT(Requests("GET", "/api/v1/player/me"), refreshes);
        EXPECT_EQ(View()->RoundText()->GetText(), std::to_string(c.refreshFails ? round : round + 1));
        if (c.refreshFails) {
            // Then why the shop may be behind.
            input.Tap(engine::Vector2{960, 540});
            ASSERT_TRUE(RunUntil([] { return AlertShows(English("battlescreen_refresh_failed")); }, 3));
            server.ClearFailures();
        }
        DismissAlert();
        server.ClearReply("POST", fightPath);
    }

    // The shop takes input: a whole fight plays to its result and the run goes on.
    ASSERT_TRUE(ShopReady());
    FightToResult();
    ASSERT_TRUE(ShopReady());
    EXPECT_FALSE(IsShown(Alert()));

    // The fight that ends the run: its summary, after the message, over the board.
    Buy(1);
    auto* energy = game::net::EnergySystem::Instance();
    energy->SetEnergy(energy->MaxEnergy()); // five fights have spent it
    int fights = Requests("POST", fightPath);
    server.SetReply("POST", fightPath, noEnd);
    Tap(Child(View(), "FightButton"));
    ASSERT_TRUE(RunUntil([&] { return Requests("POST", fightPath) == fights + 1; }, 8));
    server.SetState("/player/inventory/health/current", 0);
    ASSERT_TRUE(RunUntil([] { return AlertShows(English("battlescreen_fight_unfinished")); }, 30));
    Settle(0.5);
    Screenshot("unfinished_fight_alert_over_the_board");
    EXPECT_TRUE(IsShown(BattleView()));
    EXPECT_FALSE(IsShown(View()));
    input.Tap(engine::Vector2{960, 540}); // the summary holds the busy flag the alert lets go
    ASSERT_TRUE(RunUntil([] { return !IsShown(Alert()) && Summary() && !Summary()->IsFading(); }, 5));
    auto* lose = Result()->LoseGame();
    ASSERT_TRUE(IsShown(lose));
    EXPECT_EQ(lose->HealthText()->GetText(), "0");
    EXPECT_TRUE(Logged("match_lost"));
    Screenshot("unfinished_fight_run_summary");
    server.ClearReply("POST", fightPath);
    GoHome();
}


// Each state-changing call of a ranked run goes wrong once, in each way a server or a network fails and with
// the change made and its reply lost: the shop is told, stays in step with the server, and the run reaches
// its summary and home. One run per call and fault, so that the runs spread over the test workers.
enum class RunCall {
    Buy,
    Merge,
    Sell,
    Move,
    Roll,
    Freeze,
    TierUp,
    UseCharm,
    Fight,
    Refresh,
    StartRound,
    GoHome
};

struct RunCallInfo {
    RunCall call;
    const char* method;
    const char* path;
    const char* name;
};

const RunCallInfo kRunCalls[] = {
    {RunCall::Buy, "POST", "/shop/buy-pet", "Buy"},
    {RunCall::Merge, "POST", "/shop/level-up-pet", "Merge"},
    {RunCall::Sell, "POST", "/formation/sell-pet", "Sell"},
    {RunCall::Move, "POST", "/formation/swap-position", "Move"},
    {RunCall::Roll, "POST", "/shop/roll", "Roll"},
    {RunCall::Freeze, "POST", "/shop/freeze-pet", "Freeze"},
    {RunCall::TierUp, "POST", "/player/upgrade-tier", "TierUp"},
    {RunCall::UseCharm, "POST", "/charm/use", "UseCharm"},
    {RunCall::Fight, "POST", "/battle/fight", "Fight"},
    {RunCall::Refresh, "GET", "/player/me", "RefreshAfterFight"},
    {RunCall::StartRound, "POST", "/player/check-start-round", "CheckStartRound"},
    {RunCall::GoHome, "GET", "/player/me", "WayHome"},
};

class RunCallFaultTest : public RunRoadTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    static std::vector<Fault> RunFaults() {
        std::vector<Fault> faults = Faults();
        faults.push_back({"applied then lost", Failure::Of(Failure::Kind::Close).AfterApply()});
        return faults;
    }
    const RunCallInfo& Call() const { return kRunCalls[std::get<0>(GetParam())]; }
    Fault TheFault() const {
        Fault fault = RunFaults().at(static_cast<size_t>(std::get<1>(GetParam())));
        // A move and a freeze need only the server's yes: a yes without data comes from a server that made
        // the change.
        bool flagOnly = Call().call == RunCall::Move || Call().call == RunCall::Freeze;
        if (flagOnly && std::string(fault.name) == "missing data") {
            fault.failure = fault.failure.AfterApply();
        }
        return fault;
    }
    std::string Full() const { return std::string("/api/v1") + Call().path; }
    // The fault, put in place just before the first call it is meant for; whether it was.
    bool Arm(RunCall call) {
        if (_armed || call != Call().call) {
            return false;
        }
        _armed = true;
        server.AddFailure(Call().method, Full(), TheFault().failure.Times(1));
        return true;
    }
    bool _armed = false;

    static game::shop::PetCardUI* CardNamed(const std::string& name) {
        for (const auto& card : Deck()->LstCards()) {
            if (card && card->PetModel()->PetModelRes()->Name.value_or("") == name) {
                return card.Get();
            }
        }
        return nullptr;
    }
    static int SlotOf(const std::string& name) {
        for (int i = 0; i < 5; ++i) {
            auto* slot = SlotAt(i);
            if (slot && slot->HasPet() &&
                slot->MyPet()->PetModel()->PetModelRes()->Name.value_or("") == name) {
                return i;
            }
        }
        return -1;
    }
    std::vector<std::string> ServerFormation() const {
        std::vector<std::string> ids(5);
        for (const json& pet : server.State("/player/formation_pets")) {
            ids.at(pet.value("formation_slot", 0)) = pet.value("id", "");
        }
        return ids;
    }
    void ExpectInStep() {
        EXPECT_EQ(Formation(), ServerFormation());
        EXPECT_EQ(View()->ManaText()->GetText(),
                  std::to_string(server.State("/player/inventory/mana").get<int>()));
    }
    // Waits out the message a failed call leaves, until the shop takes input again.
    void WaitWayOn(double limit = 40) {
        RunUntil([] { return IsShown(Alert()) && !Alert()->IsHiding(); }, limit);
        ASSERT_TRUE(RunUntil([] { return !IsShown(Alert()) && !Busy(); }, 15)) << "the shop stays blocked";
    }
    // A shop move that makes the call; when the call is the faulted one and the server did not make the
    // change, the player tries once more.
    void ShopStep(RunCall call, const char* method, const char* path, const std::function<void()>& act) {
        ASSERT_TRUE(ShopReady());
        Idle(1.0);
        bool armed = Arm(call);
        const std::string full = std::string("/api/v1") + path;
        const json before = server.State("/player");
        for (int attempt = 0; attempt < 2; ++attempt) {
            int sent = Requests(method, full);
            act();
            ASSERT_TRUE(RunUntil([&] { return Requests(method, full) > sent; }, 10)) << path << " not sent";
            Idle(1.0);
            if (!armed) {
                break;
            }
            WaitWayOn();
            Idle(1.0);
            ExpectInStep();
            Settle(2.1); // the buttons' repeat guard
            if (server.State("/player") != before) {
                break;
            }
        }
        ASSERT_FALSE(IsShown(Alert())) << Alert()->Content();
    }
    void DragCardTo(const std::string& name, int slot) {
        game::shop::PetCardUI* card = CardNamed(name);
        ASSERT_NE(card, nullptr) << name;
        DragTo(testing_support::InputDriver::PointOf(card->GetGameObject()), SlotPoint(slot));
    }
    void SellFrom(int slot) {
        input.Press(SlotPoint(slot));
        app.Step();
        input.Move(SlotPoint(slot) + engine::Vector2{0, -150});
        DragTo(SlotPoint(slot) + engine::Vector2{0, -150},
               testing_support::InputDriver::PointOf(Deck()->GetSellPetPanel()->GetGameObject()));
    }

    // Every shop move of the run's first round.
    void ShopEverything() {
        ShopStep(RunCall::Buy, "POST", "/shop/buy-pet", [&] { DragCardTo("Scootie", 0); });
        ShopStep(RunCall::Merge, "POST", "/shop/level-up-pet",
                 [&] { DragCardTo("Scootie", SlotOf("Scootie")); });
        ShopStep(RunCall::Buy, "POST", "/shop/buy-pet", [&] { DragCardTo("Lab Rat", 1); });
        ShopStep(RunCall::Move, "POST", "/formation/swap-position",
                 [&] { DragTo(SlotPoint(SlotOf("Lab Rat")), SlotPoint(3)); });
        ShopStep(RunCall::Sell, "POST", "/formation/sell-pet", [&] { SellFrom(SlotOf("Lab Rat")); });
        ShopStep(RunCall::Roll, "POST", "/shop/roll", [&] { Tap(Deck()->ReRollButton()); });
        ShopStep(RunCall::Freeze, "POST", "/shop/freeze-pet", [&] { Tap(Deck()->FreezeButton()); });
        if (Deck()->IsFreeze()) {
            ShopStep(RunCall::Freeze, "POST", "/shop/freeze-pet", [&] { Tap(Deck()->UnFreezeButton()); });
        }
        ShopStep(RunCall::TierUp, "POST", "/player/upgrade-tier", [&] { Tap(Deck()->TierUpButton()); });
        ShopStep(RunCall::UseCharm, "POST", "/charm/use", [&] {
            engine::GameObject* charm = View()->CharmBar()->CharmItems().at(0)->GetGameObject();
            input.Tap(charm);
            input.Tap(charm);
        });
    }
    // The fight to its round result and on, through what a failed call leaves, to the next shop or the
    // summary.
    void Fight() {
        ASSERT_TRUE(ShopReady());
        Idle(1.0);
        Arm(RunCall::Fight);
        Arm(RunCall::Refresh);
        Arm(RunCall::StartRound);
        for (int attempt = 0; attempt < 2 && !IsShown(BattleView()); ++attempt) {
            Tap(Child(View(), "FightButton"));
            game::ui::ConfirmDialog* confirm = Views()->GetConfirmDialog();
            // The mana left over is asked about first.
            if (RunUntil([&] { return IsShown(confirm) || IsShown(Versus()) || IsShown(Alert()); }, 40) &&
                IsShown(confirm)) {
                Settle(0.3);
                Tap(confirm->YesButton());
            }
            RunUntil([] { return IsShown(BattleView()) || (IsShown(Alert()) && !Alert()->IsHiding()); }, 40);
            if (IsShown(Alert()) && !IsShown(BattleView())) {
                DismissAlert();
                Settle(2.1);
            }
        }
        ASSERT_TRUE(RunUntil([] { return RoundPanel() && !RoundPanel()->IsFading(); }, 90))
            << "no round result";
        Tap(RoundPanel());
        // A message may come once the round-start card has gone.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(RunUntil(
                [] {
                    auto cards = engine::FindObjectsOfType<game::shop::TransactionScreen>();
                    return (Summary() && !Summary()->IsFading()) ||
                           (IsShown(View()) && BarHidden() && cards.empty()) ||
                           (IsShown(Alert()) && !Alert()->IsHiding());
                },
                60));
            Settle(0.5);
            if (IsShown(Alert()) && !Alert()->IsHiding()) {
                DismissAlert();
                continue;
            }
            break;
        }
    }
};

TEST_P(RunCallFaultTest, TheRankedRunReachesItsSummaryAndHome) {
    SCOPED_TRACE(std::string(Call().name) + ", " + TheFault().name);
    SetRun({}, {"Scootie", "Scootie", "Lab Rat"}, 20);
    server.SetState("/round_mana", 20);
    server.SetState("/player/inventory/health", {{"current", 5}, {"max", 5}});
    // Three cups to win: a fight played behind a lost reply still leaves a round with its start check.
    server.SetState("/player/inventory/cup", {{"current", 0}, {"max", 3}});
    json fights = server.State("/fights");
    json victory;
    for (const json& f : fights) {
        if (f["battle"].value("result", "") == "VICTORY") {
            victory = f;
        }
    }
    ASSERT_FALSE(victory.is_null());
    server.SetState("/fights", json::array({victory}));
    EnterShopRanked();
    ASSERT_FALSE(HasFatalFailure());
    ShopEverything();
    ASSERT_FALSE(HasFatalFailure());
    for (int round = 0; round < 4 && !Summary(); ++round) {
        if (round > 0) {
            ASSERT_TRUE(ShopReady());
            Idle(1.0);
            int free = 0;
            while (free < 5 && !IdIn(free).empty()) {
                ++free;
            }
            ASSERT_LT(free, 5);
            // A shop left behind by a failed refresh fetches the run before the purchase goes out; a card the
            // new run no longer offers is told as not gone through, and the player buys from the new offer.
            bool bought = false;
            for (int attempt = 0; attempt < 2 && !bought; ++attempt) {
                int buys = Requests("POST", "/api/v1/shop/buy-pet");
                game::shop::PetCardUI* card =
                    Deck()->LstCards().empty() ? nullptr : Deck()->LstCards()[0].Get();
                ASSERT_NE(card, nullptr);
                DragTo(testing_support::InputDriver::PointOf(card->GetGameObject()), SlotPoint(free));
                bought = RunUntil([&] { return Requests("POST", "/api/v1/shop/buy-pet") > buys; }, 5);
                Idle(1.0);
                if (IsShown(Alert())) {
                    WaitWayOn();
                    Idle(1.0);
                }
            }
            ASSERT_TRUE(bought);
            // A shop behind the server after a failed refresh is brought up to date by this purchase.
            Idle(1.0);
            ExpectInStep();
        }
        Fight();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_NE(Summary(), nullptr) << "no summary";
    Arm(RunCall::GoHome);
    Tap(Summary()->GetTransform()->Find("Box/HomeButton")->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return ScenesLoaded("MainMenu") == 2; }, 60));
    ASSERT_TRUE(RunUntil([] { return IsShown(Menu()) && BarHidden() && !Busy(); }, 15));
    // Every call of the run was made, the faulted one included.
    for (const RunCallInfo& info : kRunCalls) {
        EXPECT_GE(Requests(info.method, std::string("/api/v1") + info.path), 1) << info.name;
    }
}

std::string RunCallFaultName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    static const char* kFaultNames[] = {"TimeOut", "Closed",       "Http500", "Html",
                                        "Empty",   "SuccessFalse", "NoData",  "AppliedThenLost"};
    return std::string(kRunCalls[std::get<0>(info.param)].name) + "_" + kFaultNames[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachCallAndFault, RunCallFaultTest,
                         ::testing::Combine(::testing::Range(0, 12), ::testing::Range(0, 8)),
                         RunCallFaultName);

} // namespace
} // namespace road_tests
