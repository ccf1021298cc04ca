#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"
#include "game/net/requestdata/PetNameAndLevel.h"

namespace game::net {

// The player's line-up and the opponent's, by name and level.
struct SimulateFightData : BaseRequestModel {
    ModelList<::game::net::PetNameAndLevel> Team1;
    ModelList<::game::net::PetNameAndLevel> Team2;

    template <class V> static void Wire(V& v) {
        v.Key("team1", &SimulateFightData::Team1);
        v.Key("team2", &SimulateFightData::Team2);
    }
};

} // namespace game::net
