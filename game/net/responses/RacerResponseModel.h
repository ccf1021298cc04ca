/*
 * Brings the session name, the player's own row and the board's rows together, with both kinds of
 * row sharing RacerModel.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/RacerModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The leaderboard: the player's own row and the board's rows.
struct RacerResponseModel : BaseResponseModel {
    Text SessionName;
    std::shared_ptr<::game::net::Models::RacerModel> Player;
    // Read from "racers"; the key is a separate string, so the member's spelling does not affect
    // it.
    ModelList<::game::net::Models::RacerModel> Recers;

    template <class V> static void Wire(V& v) {
        v.Key("session_name", &RacerResponseModel::SessionName);
        v.Key("player", &RacerResponseModel::Player);
        v.Key("racers", &RacerResponseModel::Recers);
    }
};

} // namespace game::net
