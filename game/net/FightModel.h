/*
 * Groups the two combatants and the battle of one fight reply and ties them to their keys through
 * Wire.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/BattleData.h"
#include "game/net/Models/CombatantData.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply data of the fight and simulated-fight endpoints.
struct FightModel : BaseResponseModel {
    // These three pointers start as null, so check each before use.
    std::shared_ptr<::game::net::Models::CombatantData> Player;
    std::shared_ptr<::game::net::Models::CombatantData> Opponent;
    std::shared_ptr<::game::net::Models::BattleData> Battle;

    // A new part of the reply needs an entry here, or the visitor passes it by.
    template <class V> static void Wire(V& v) {
        v.Key("player", &FightModel::Player);
        v.Key("opponent", &FightModel::Opponent);
        v.Key("battle", &FightModel::Battle);
    }
};

} // namespace game::net
