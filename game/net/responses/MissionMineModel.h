/*
 * Ties the "missions" key to a list of missions; MissionClaimModel reads the same key as a single
 * object.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/MissionModel.h"

namespace game::net {

// The player's missions.
struct MissionMineModel : BaseResponseModel {
    ModelList<::game::net::MissionModel> Missions;

    template <class V> static void Wire(V& v) { v.Key("missions", &MissionMineModel::Missions); }
};

} // namespace game::net
