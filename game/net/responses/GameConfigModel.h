/*
 * Gathers shop costs, limits and the reward track in one reply, with Wire pairing each key with
 * its member. The numbers start at 0, so a value that was not filled in looks the same as a real
 * zero.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/BattleStepDetail.h"

namespace game::net {

// The server's game configuration.
struct GameConfigModel : BaseResponseModel {
    std::int32_t RollCost = 0;
    std::int32_t FreezeCost = 0;
    std::int32_t ExpUpCost = 0;
    std::int32_t TierUpCost = 0;
    std::int32_t MaxPetLevel = 0;
    std::int32_t ClientVersionCode = 0;
    // The key is the shorter "step_details", so searching for the member's name will not find it.
    // The list is null until assigned.
    ModelList<::game::net::BattleStepDetail> BattleStepDetails;

    template <class V> static void Wire(V& v) {
        v.Key("roll_cost", &GameConfigModel::RollCost);
        v.Key("freeze_cost", &GameConfigModel::FreezeCost);
        v.Key("exp_up_cost", &GameConfigModel::ExpUpCost);
        v.Key("tier_up_cost", &GameConfigModel::TierUpCost);
        v.Key("max_pet_level", &GameConfigModel::MaxPetLevel);
        v.Key("client_version_code", &GameConfigModel::ClientVersionCode);
        v.Key("step_details", &GameConfigModel::BattleStepDetails);
    }
};

} // namespace game::net
