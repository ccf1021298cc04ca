#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/Screen.h"
#include "game/battle/BattleBindings.h"
#include "game/battle/BattleScreensPrefab.h"
#include "game/battle/BattleViewController.h"
#include "game/battle/IShopPhase.h"
#include "game/battle/MatchingInfoView.h"
#include "game/battle/ResultViewController.h"
#include "game/battle/RewindTimeView.h"
#include "game/ui/IShopPhaseView.h"
#include "game/ui/LoadingProgressBar.h"
#include "game/ui/LoadingScreenPrefab.h"
#include "game/ui/SettingViewController.h"
#include "game/ui/SettingsViewPrefab.h"
#include "support/InputDriver.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/BoardFixture.h"

namespace battle_tests {

using nlohmann::json;

// The scene's shop phase as far as the battle screens reach it: it refreshes the run from the server and
// counts what the screens asked of it.
class ShopPhaseStandIn : public engine::Component, public game::battle::IShopPhase {
public:
    bool tutorial = false;
    int refreshes = 0;
    int lineUpShown = 0;
    int rebuilds = 0;
    int pendingSteps = 0;
    std::shared_ptr<game::shop::GameManager> game;

    bool IsTutorial() const override { return tutorial; }
    engine::Task<bool> GetPlayerData() override {
        ++refreshes;
        auto* network = framework::core::ServiceLocator::Get<game::net::NetworkManager>("default");
        if (!network) {
            co_return false;
        }
        co_return co_await network->GetPlayerData();
    }
    void ShowLineUp() override { ++lineUpShown; }
    void RebuildLineUpAndDeck() override { ++rebuilds; }
    void PlayNextPendingStep() override { ++pendingSteps; }
    game::net::ModelList<game::net::BattleStepDetail> BattleStepDetails() const override {
        return game ? game->BattleStepDetails : nullptr;
    }
    std::shared_ptr<engine::world::Sprite> GetRankScoreSprite(const std::string& scoreName) override {
        return game ? game->GetRankScoreSprite(scoreName) : nullptr;
    }
};

// The shop screen as the way back reaches it: its reload refreshes the run on recall.
class ShopViewStandIn : public game::ui::ViewBase, public game::ui::IShopPhaseView {
public:
    int reloads = 0;
    engine::Task<> ReloadView(bool recall) override {
        ++reloads;
        if (recall) {
            if (auto* network = framework::core::ServiceLocator::Get<game::net::NetworkManager>("default")) {
                co_await network->GetPlayerData();
            }
        }
    }
};

// The battle board with every screen of a fight over a logged-in session against the local server: the
// battle, versus and result screens, the settings screen, the transition bar, a shop screen and shop phase
// to go back to, and pointer and key input.
class ScreensFixture : public BattleFixture {
protected:
    void SetUp() override {
        engine::ui::Screen::SetSize(1920, 1080);
        BattleFixture::SetUp();
        game::battle::BattleBindings::Install();
        bar = game::ui::LoadingScreenPrefab::BuildProgressBar();
        bar->GetGameObject()->SetActive(false);
        shop = engine::GameObject::Create("ShopPhase")->AddComponent<ShopPhaseStandIn>();
        shop->game = game;
        battle->SetShopPhase(shop);
        input = std::make_unique<testing_support::InputDriver>(app);
        app.Step(2);
    }
    void TearDown() override {
        input.reset();
        game::battle::BattleBindings::Uninstall();
        engine::SceneManager::ClearRegistrations();
        BattleFixture::TearDown();
    }

    void BuildScreens() override {
        screens = game::battle::BattleScreensPrefab::Build(views);
        battleView = screens.battleView;
        resultView = screens.resultView;
        settings = game::ui::SettingsViewPrefab::Build(views->GetTransform());
        views->AddView(settings);
        engine::GameObject* shopObject =
            game::ui::UiFactory::CreateStretched("ShopView", views->GetTransform());
        shopObject->SetActive(false);
        shopView = shopObject->AddComponent<ShopViewStandIn>();
        shopView->SetViewName("shop_view");
        views->AddView(shopView);
    }

    // Logs in and plays the scripted fights of the run in this order, with the numbers they were written
    // with (the run starts at the first one's health and cups).
    void LogIn(const std::vector<json>& fights = {}) {
        if (!fights.empty()) {
            server.SetState("/fights", fights);
            server.SetState("/keep_fight_numbers", true);
            const json& first = fights.front()["battle"];
            int health = first.value("health_before", 5);
            server.SetState("/player/inventory/health", {{"current", health}, {"max", std::max(health, 5)}});
            server.SetState("/player/inventory/cup/current", first.value("cup_before", 0));
        }
        auto login = network->LoginAsAnonymous();
        ASSERT_TRUE(Await(login));
    }

    // The fight request, then the screens as the shop opens them: the versus screen, and at its end the
    // board and the battle screen.
    std::shared_ptr<game::net::FightModel> Fight() {
        auto request = network->FightRound();
        auto fight = Await(request);
        EXPECT_NE(fight, nullptr);
        if (!fight) {
            return nullptr;
        }
        screens.versus->Show(fight, [this, fight] { OpenBattle(fight); });
        return fight;
    }
    void OpenBattle(const std::shared_ptr<game::net::FightModel>& fight) {
        battle->InitBattleData(fight);
        views->ShowViewByName("battle_view");
        views->ReloadBattleView(false);
    }
    // A fight shown straight on the battle screen.
    std::shared_ptr<game::net::FightModel> FightOnBoard() {
        auto request = network->FightRound();
        auto fight = Await(request);
        EXPECT_NE(fight, nullptr);
        if (fight) {
            OpenBattle(fight);
        }
        return fight;
    }

    // The round panel the result screen shows, once it has faded in, is tapped.
    game::battle::RoundResultPanel* ShownRoundPanel() const {
        return Shown(resultView->WinRound())
                   ? static_cast<game::battle::RoundResultPanel*>(resultView->WinRound())
                   : resultView->LoseRound();
    }
    void TapRoundPanelWhenIdle() {
        game::battle::RoundResultPanel* panel = ShownRoundPanel();
        ASSERT_TRUE(Shown(panel));
        ASSERT_TRUE(Play([&] { return !panel->IsFading(); }, 3));
        Tap(panel);
    }

    static bool Shown(engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    static bool Shown(engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
    bool Busy() const { return views->IsPendingShowView(); }
    bool BarShown() const { return bar->GetGameObject()->ActiveSelf(); }
    void Tap(engine::Component* c) { input->Tap(c->GetGameObject()); }
    void Tap(engine::GameObject* o) { input->Tap(o); }
    void Key(engine::ui::KeyCode key) { input->KeyPress(key); }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : sink->Events()) {
            n += e.name == name;
        }
        return n;
    }
    // The parameters of the last event of that name; none when there was none.
    std::optional<std::vector<engine::services::AnalyticsParameter>>
    LastEvent(const std::string& name) const {
        std::optional<std::vector<engine::services::AnalyticsParameter>> last;
        for (const auto& e : sink->Events()) {
            if (e.name == name) {
                last = e.parameters;
            }
        }
        return last;
    }

    // Writes what the screen shows: into MENAGERIE_SCREENSHOTS when that folder is given, to look at.
    std::string Screenshot(const std::string& name) {
        const char* keep = std::getenv("MENAGERIE_SCREENSHOTS");
        std::string path = (keep && *keep ? std::string(keep) : ::testing::TempDir()) + "/" + name + ".png";
        std::string error;
        EXPECT_TRUE(engine::render::Renderer::CaptureScreen(path, &error)) << error;
        return path;
    }

    game::battle::BattleScreensPrefab::Screens screens;
    game::battle::BattleViewController* battleView = nullptr;
    game::battle::ResultViewController* resultView = nullptr;
    game::ui::SettingViewController* settings = nullptr;
    ShopViewStandIn* shopView = nullptr;
    ShopPhaseStandIn* shop = nullptr;
    game::ui::LoadingProgressBar* bar = nullptr;
    std::unique_ptr<testing_support::InputDriver> input;
};

// Wire shapes of a short fight between two small teams, with its outcome.
inline json ShortFight(const std::string& result, int healthBefore, int healthAfter, int cupBefore,
                       int cupAfter, json extra = json::object()) {
    json own = json::array({Pet("mine-0", 0, 3, 4), Pet("mine-1", 1, 2, 2)});
    json foe = json::array({Pet("foe-0", 0, 1, 3)});
    json turns = json::array({Turn("Attack", Member("mine-0", 0, 0, 4, 3),
                                   json::array({Member("foe-0", 1, 0, 0, 1, {{"is_dead", true}})})),
                              Turn("EndRound", nullptr, json::array())});
    json battle = {{"result", result},
                   {"health_before", healthBefore},
                   {"health_after", healthAfter},
                   {"cup_before", cupBefore},
                   {"cup_after", cupAfter},
                   {"is_champion", false},
                   {"is_elimination", false},
                   {"diff_mmr", 12},
                   {"reward_gold", 10},
                   {"reward_score", "bronze"},
                   {"turns", turns}};
    battle.update(extra);
    return {{"player",
             {{"id", "player-local"},
              {"player_name", "Tester"},
              {"avatar", "Scootie"},
              {"mmr", 900},
              {"immr", 1200},
              {"formation_pets", own},
              {"equipment_charms", json::array()}}},
            {"opponent",
             {{"id", "rival-7"},
              {"player_name", "Rival"},
              {"avatar", "Lab Rat"},
              {"mmr", 950},
              {"immr", 1300},
              {"formation_pets", foe},
              {"equipment_charms", json::array()}}},
            {"battle", battle}};
}

} // namespace battle_tests
