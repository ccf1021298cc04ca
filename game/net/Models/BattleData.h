/*
 * Holds the result of a fight as plain data and ties its members to their wire keys. Wire names
 * the members once for whatever visitor it is given, so a member left out there stays at its
 * default.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/CharmModel.h"
#include "game/net/Models/Turn.h"
#include "game/net/WireTypes.h"

namespace game::net::Models {

// The outcome of one fight and its turns in play order; equal health before and after means the round was not
// lost.
struct BattleData {
    std::int32_t CupAfter = 0;
    std::int32_t CupBefore = 0;
    std::int32_t HealthAfter = 0;
    std::int32_t HealthBefore = 0;
    bool IsChampion = false;
    bool IsElimination = false;
    Text Result;
    // Mmr and DiffMmr arrive under separate keys; neither is computed from the other here.
    std::int32_t Mmr = 0;
    std::int32_t DiffMmr = 0;
    std::int32_t Gold = 0;
    Text ArenaId;
    // The order of this list is the order of play, so sorting or merging it would change the fight
    // that is told.
    ModelList<::game::net::Models::Turn> Turns;
    // Null until a charm is filled in, so test it before use.
    std::shared_ptr<::game::net::CharmModel> RewardCharm;
    Text RewardScore;

    template <class V> static void Wire(V& v) {
        v.Key("cup_after", &BattleData::CupAfter);
        v.Key("cup_before", &BattleData::CupBefore);
        v.Key("health_after", &BattleData::HealthAfter);
        v.Key("health_before", &BattleData::HealthBefore);
        v.Key("is_champion", &BattleData::IsChampion);
        v.Key("is_elimination", &BattleData::IsElimination);
        v.Key("result", &BattleData::Result);
        v.Key("mmr", &BattleData::Mmr);
        v.Key("diff_mmr", &BattleData::DiffMmr);
        v.Key("reward_gold", &BattleData::Gold);
        v.Key("arena_id", &BattleData::ArenaId);
        v.Key("turns", &BattleData::Turns);
        v.Key("reward_charm", &BattleData::RewardCharm);
        v.Key("reward_score", &BattleData::RewardScore);
    }
};

} // namespace game::net::Models
