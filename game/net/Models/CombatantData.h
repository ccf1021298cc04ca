/*
 * Describes a fighter's identity, rating, pets and charms as plain data, with Wire binding the
 * members to their keys for a visitor.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/CharmModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"

namespace game::net::Models {

// One side of a fight.
struct CombatantData {
    Text Id;
    Text PlayerName;
    Text Avatar;
    std::int32_t Mmr = 0;
    std::int32_t IMmr = 0;
    // The keys are formation_pets and equipment_charms, unlike the member names; renaming a member
    // is harmless, changing a key breaks the exchange.
    ModelList<::game::net::Models::PetModel> Formations;
    ModelList<::game::net::CharmModel> Charms;

    template <class V> static void Wire(V& v) {
        v.Key("id", &CombatantData::Id);
        v.Key("player_name", &CombatantData::PlayerName);
        v.Key("avatar", &CombatantData::Avatar);
        v.Key("mmr", &CombatantData::Mmr);
        v.Key("immr", &CombatantData::IMmr);
        v.Key("formation_pets", &CombatantData::Formations);
        v.Key("equipment_charms", &CombatantData::Charms);
    }
};

} // namespace game::net::Models
