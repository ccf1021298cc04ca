/*
 * Builds a playable battle around a local server, so that tests can run whole rounds on a stepped
 * clock. SetUp lets the session fixture start first, loads the scenario, puts a game manager in
 * place of the session's data holder, and then builds pools, view manager, screens and board in
 * that order. Tests fetch a fight, run the clock with Play or PlayToTheEnd, and look at figures,
 * pool counts, logs and the recording sink. TearDown undoes the process-wide settings before the
 * session closes, because later tests in the same process share them.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/os/Preferences.h"
#include "engine/services/Analytics.h"
#include "engine/services/Haptics.h"
#include "engine/services/Localization.h"
#include "engine/services/RecordingAnalyticsSink.h"
#include "engine/tween/TweenManager.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleBoardPrefab.h"
#include "game/battle/BattleManager.h"
#include "game/battle/LineUpView.h"
#include "game/battle/PetView.h"
#include "game/battle/ResultViewController.h"
#include "game/net/SessionFixture.h"
#include "game/shop/GameManager.h"
#include "game/ui/BlockChainImageDownloader.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/PoolingManager.h"
#include "game/ui/SharedServicesPrefab.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"
#include "support/TempFolder.h"

namespace battle_tests {

// Every pool key the battle uses, for the pool-size checks.
inline const std::vector<std::string>& BattlePoolKeys() {
    using game::ui::GameConstant;
    // Built on the first call and then shared, so the returned reference stays valid for later
    // callers. A key left out here is also left out of PoolCounts, and a change in its pool would
    // not show there.
    static const std::vector<std::string> keys = {
        GameConstant::P_GHOST_EFFECT,      GameConstant::P_LOSE_HEALTH,
        GameConstant::P_RANGE_DMG,         GameConstant::P_FIGHT_PARTICLE,
        GameConstant::P_POISONED_EFFECT,   GameConstant::P_STUN_EFFECT,
        GameConstant::P_SHIELD_EFFECT,     GameConstant::P_RESURRECT_PET_EFFECT,
        GameConstant::P_EXP_FILL_STEP,     GameConstant::P_BUFF_STAT_OBJ,
        GameConstant::P_BUFF_STAT_OBJ_DOG, GameConstant::P_BUFF_STAT_OBJ_CAT,
        GameConstant::P_BUFF_STAT_OBJ_RAT, GameConstant::P_BUFF_STAT_OBJ_MONKEY,
        GameConstant::P_BUFF_STAT_OBJ_PIG, GameConstant::P_EQUIP_CHARM_EFFECT,
        GameConstant::P_GOLD_EFFECT,       GameConstant::P_LOSE_ENERGY};
    return keys;
}

// The battle board of a game scene over a real session: the local server with the showcase fight, a logged-in
// client, the game data holder with the picture downloader, the audio manager, the pools, the view manager
// with a result screen, and recorded analytics and haptics.
class BattleFixture : public session_tests::SessionFixture {
protected:
    void SetUp() override {
        // Must run first: the server and the data holder used below belong to the base fixture.
        SessionFixture::SetUp();
        std::string error;
        ASSERT_TRUE(
            server.LoadScenarioFile(localserver::LocalServer::ScenarioPath("battle-showcase.json"), &error))
            << error;
        server.SetState("/auth/game_id", kGameId);
        WriteTexts();
        sink = std::make_shared<engine::services::RecordingAnalyticsSink>();
        engine::services::Analytics::SetSink(sink);
        // The haptics record is static and may still hold entries from an earlier test.
        engine::services::Haptics::ClearRecorded();

        using framework::core::ServiceLocator;
        // The session's own holder is taken out before the game manager is added under the same
        // interface and name. One manager is then registered under four types, so a lookup by any
        // of them reaches the same state.
        ServiceLocator::Remove<game::net::IGameDataHolder>(holder.get(), "default");
        game = std::make_shared<game::shop::GameManager>();
        ServiceLocator::Add<game::shop::GameManager>(game, true, "default");
        ServiceLocator::Add<game::net::IGameDataHolder>(
            std::static_pointer_cast<game::net::IGameDataHolder>(game), true, "default");
        ServiceLocator::Add<game::ui::IScreenDataHolder>(
            std::static_pointer_cast<game::ui::IScreenDataHolder>(game), true, "default");
        ServiceLocator::Add<game::ui::IIpadDeviceHolder>(
            std::static_pointer_cast<game::ui::IIpadDeviceHolder>(game), true, "default");
        auto downloader = std::make_shared<game::ui::BlockChainImageDownloader>();
        downloader->SetDownloadUrl(server.BaseUrl());
        ServiceLocator::Add<game::net::IImageDownloader>(
            std::static_pointer_cast<game::net::IImageDownloader>(downloader), true, "default");

        game::ui::SharedServicesPrefab::BuildAudioManager();
        pools = engine::GameObject::Create("PoolingManager")->AddComponent<game::ui::PoolingManager>();
        views = game::ui::ViewManagerPrefab::Build();
        // Called from SetUp and not from a constructor, so an override in a derived fixture takes
        // effect. At this point views exists, but board and battle are not yet set.
        BuildScreens();
        board = game::battle::BattleBoardPrefab::Build();
        battle = board.battle;
        app.Step(2);
    }

    // The screens of the scene: here a bare result screen, which only keeps the fight.
    virtual void BuildScreens() {
        engine::GameObject* resultObject =
            game::ui::UiFactory::CreateStretched("result_view", views->GetTransform());
        resultObject->SetActive(false);
        result = resultObject->AddComponent<game::battle::ResultViewController>();
        result->SetViewName("result_view");
        views->AddView(result);
    }

    void TearDown() override {
        engine::services::Analytics::SetSink(nullptr);
        engine::services::Haptics::ClearRecorded();
        // The localization folder belongs to this fixture, so the setting must not outlive it.
        engine::services::Localization::Reset();
        SessionFixture::TearDown();
    }

    // The English table: the level labels and the showcase pets' effect texts; the hog's text asks for a
    // parameter its pet does not give.
    void WriteTexts() {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the folder and language are set below. The file name has to match the language
        // name.
        std::ofstream(_texts / "English.json") << R"({
            "pet_pet_level_label": "Lv", "pet_pet_max_level_label": "MAX",
            "pet_showcase_guard_effect": "Before attacking, gain {0} attack.",
            "pet_showcase_archer_effect": "Start of battle: deal {0} damage to {1} enemy.",
            "pet_showcase_monkey_effect": "Start of battle: give friends +{0} attack and +{1} health.",
            "pet_showcase_pig_effect": "Faint: bring back a friend with {0} health.",
            "pet_showcase_lion_effect": "Start of battle: poison the weakest enemy.",
            "pet_showcase_owl_effect": "Start of battle: give {0} attack and {1} health to friends behind.",
            "pet_showcase_alley_effect": "Start of battle: stun {0} enemy.",
            "pet_showcase_hog_effect": "Start of battle: summon a spirit with {0} attack and {1} health."})";
        engine::services::Localization::SetFolder(_texts.Path());
        engine::services::Localization::SetLanguage("English");
    }

    std::shared_ptr<game::net::FightModel> FetchFight() {
        auto login = network->LoginAsAnonymous();
        if (!Await(login)) {
            // ADD_FAILURE and not ASSERT, because a fatal assertion cannot be used in a function
            // that returns a value. The caller still has to cope with the null.
            ADD_FAILURE() << "login failed";
            return nullptr;
        }
        auto fight = network->FightRound();
        return Await(fight);
    }

    // Runs the stepped clock; the real HTTP transfers (pictures) finish on the ticks.
    bool Play(const std::function<bool()>& condition, double limitSeconds) {
        return app.RunUntil(condition, limitSeconds);
    }

    // Waits for the round's end and for every animation still playing after it.
    bool PlayToTheEnd(double limitSeconds = 120) {
        bool ended = Play([&] { return battle->IsEndBattle(); }, limitSeconds);
        // Runs even when the limit was hit. The result was taken before, so a round that ends only
        // in these three extra seconds still counts as not ended.
        app.RunFor(3);
        return ended;
    }

    std::map<std::string, size_t> PoolCounts() const {
        std::map<std::string, size_t> counts;
        for (const auto& key : BattlePoolKeys()) {
            // Each key gets an entry, even at zero, so a map taken before a fight can be compared
            // as a whole with one taken after.
            counts[key] = pools->PooledObjectCount(key);
        }
        return counts;
    }

    game::battle::PetView* Figure(const std::string& petId, int team) {
        game::battle::LineUpView* lineUp = battle->GetLineUp(team);
        // Null when the team has no line-up, so check the result where a fight may not have
        // started.
        return lineUp ? lineUp->GetPetView(petId) : nullptr;
    }

    int LogCount(const std::string& text) { return app.Logs().CountContaining(text); }

    std::shared_ptr<game::shop::GameManager> game;
    std::shared_ptr<engine::services::RecordingAnalyticsSink> sink;
    game::ui::PoolingManager* pools = nullptr;
    game::ui::ViewManager* views = nullptr;
    // Stays null when an override of BuildScreens does not set it.
    game::battle::ResultViewController* result = nullptr;
    game::battle::BattleBoardPrefab::Board board;
    game::battle::BattleManager* battle = nullptr;

private:
    ::TempFolder _texts;
};

} // namespace battle_tests
