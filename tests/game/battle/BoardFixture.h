/*
 * Gives battle tests a way to write fights by hand and a board to play them on. The free functions
 * build JSON in the shape of the server's replies and pass it through the real decoder, so a fight
 * written in a test takes the same path as a fetched one. The fixture sets up storage, app,
 * services and board in that order; a test then calls Start with a fight and moves it on with
 * PlayNext or auto-play. The pointers it keeps refer to objects living in the app and are not
 * usable after TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "engine/services/Localization.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleBoardPrefab.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CameraShake.h"
#include "game/battle/LineUpView.h"
#include "game/battle/LoseHealthObj.h"
#include "game/battle/PetView.h"
#include "game/net/FightModel.h"
#include "game/net/WireCodec.h"
#include "game/ui/PoolingManager.h"
#include "game/ui/SharedServicesPrefab.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace battle_tests {

using nlohmann::json;

// Wire shapes of a pet and of a turn member, for fights written in a test.
inline json Pet(const std::string& id, int slot, int power, int health, const std::string& tag = "") {
    // Whatever the arguments leave out is fixed: tier 1, level 1 and 0 of 2 experience. A test
    // that needs other values overwrites the keys in the returned object.
    return {{"id", id},       {"name", "Pet " + id}, {"tag", tag},
            {"tier", 1},      {"level", 1},          {"exp", {{"current", 0}, {"max", 2}}},
            {"power", power}, {"health", health},    {"formation_slot", slot}};
}
inline json Member(const std::string& id, int team, int order, int health, int power,
                   json extra = json::object()) {
    json m = {{"pet_id", id},
              {"team_index", team},
              {"formation_order", order},
              {"remaining_health", health},
              {"remaining_power", power}};
    // Keys in extra are added, or replace those set above. For example {{"damage_taken", 1}} adds
    // the damage and leaves health and power as given.
    m.update(extra);
    return m;
}
// A null sender leaves the key out altogether, while recipients are written even when the list is
// empty. Tests rely on that to build turns without recipients.
inline json Turn(const std::string& type, json sender, json recipients) {
    json t = {{"action_type", type}, {"recipients", std::move(recipients)}};
    if (!sender.is_null()) {
        t["sender"] = std::move(sender);
    }
    return t;
}
// The result is VICTORY whatever the turns say, and no health before or after the fight is given.
// The first line-up becomes the player's, team 0, and the second the opponent's, team 1.
inline std::shared_ptr<game::net::FightModel> FightOf(json own, json opponent, json turns = json::array(),
                                                      json ownCharms = json::array(),
                                                      json opponentCharms = json::array()) {
    json fight = {
        {"player", {{"formation_pets", std::move(own)}, {"equipment_charms", std::move(ownCharms)}}},
        {"opponent",
         {{"formation_pets", std::move(opponent)}, {"equipment_charms", std::move(opponentCharms)}}},
        {"battle", {{"result", "VICTORY"}, {"turns", std::move(turns)}}}};
    return game::net::WireCodec::Decode<game::net::FightModel>(fight.dump());
}
// Gives null when the turn cannot be decoded, so callers check the pointer first.
inline std::shared_ptr<game::battle::ActionDetail> ActionOf(const json& turn) {
    auto decoded = game::net::WireCodec::Decode<game::net::Models::Turn>(turn.dump());
    return decoded ? std::make_shared<game::battle::ActionDetail>(*decoded) : nullptr;
}

// The battle board with its services in a stepped app, without a server: fights are written by the tests.
class BoardFixture : public ::testing::Test {
protected:
    // The data folder has to be set before the preferences are reloaded, or they would be read
    // from another place and DeleteAll would clear those. The app comes before the game objects
    // that are created in it.
    void SetUp() override {
        engine::os::Paths::SetDataDir(_folder / "data");
        engine::os::Paths::EnsureDataDir();
        engine::os::Preferences::Reload();
        engine::os::Preferences::DeleteAll();
        app = std::make_unique<testing_support::TestApp>();
        game::ui::SharedServicesPrefab::BuildAudioManager();
        pools = engine::GameObject::Create("PoolingManager")->AddComponent<game::ui::PoolingManager>();
        views = game::ui::ViewManagerPrefab::Build();
        board = game::battle::BattleBoardPrefab::Build();
        battle = board.battle;
        app->Step(2);
    }
    // The app goes first, while the services, texts and data folder that its objects may still use
    // are in place.
    void TearDown() override {
        app.reset();
        framework::core::ServiceLocator::Clear();
        engine::services::Localization::Reset();
        engine::os::Paths::SetDataDir("");
    }

    // Sets the fight up and waits until both line-ups have walked in.
    void Start(std::shared_ptr<game::net::FightModel> fight, bool autoPlay = false) {
        // A failed ASSERT returns from Start but not from the test that called it, which then goes
        // on with a fight that is not ready.
        ASSERT_NE(fight, nullptr);
        battle->SetAutoPlay(autoPlay);
        battle->InitBattleData(std::move(fight));
        ASSERT_TRUE(app->RunUntil([&] { return battle->IsReadyStart(); }, 10));
        // With auto-play on, the first turn can be played within this time, so a test may find
        // TurnNumber at 1 when Start returns.
        app->RunFor(1.1);
    }
    // Plays one queued action and waits for it.
    bool PlayNext(double limit = 10) {
        // The action is read after the step because one step can pass over turns without
        // recipients; the wait is then for the turn it stopped at. The result is false when there
        // is no current action or the limit runs out.
        battle->NextStep();
        auto current = battle->CurrentAction();
        return current && app->RunUntil([&] { return current->IsComplete(); }, limit);
    }
    game::battle::PetView* Figure(const std::string& id, int team) {
        return battle->GetLineUp(team)->GetPetView(id);
    }
    // The texts of the damage numbers now shown.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (auto* number : engine::FindObjectsOfType<game::battle::LoseHealthObj>()) {
            out.push_back(number->Text());
        }
        return out;
    }

    ::TempFolder _folder;
    // Declared after the folder, so even without TearDown the app would be destroyed before the
    // folder it stores data in.
    std::unique_ptr<testing_support::TestApp> app;
    game::ui::PoolingManager* pools = nullptr;
    game::ui::ViewManager* views = nullptr;
    game::battle::BattleBoardPrefab::Board board;
    game::battle::BattleManager* battle = nullptr;
};

} // namespace battle_tests
