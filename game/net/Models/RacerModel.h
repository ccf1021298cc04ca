#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net::Models {

// One leaderboard row; RankIndex is its position and sort key.
struct RacerModel {
    Text PlayerName;
    std::int32_t RankIndex = 0;
    std::int32_t RankPoint = 0;
    std::int32_t WinRate = 0;

    template <class V> static void Wire(V& v) {
        v.Key("player_name", &RacerModel::PlayerName);
        v.Key("rank_index", &RacerModel::RankIndex);
        v.Key("rank_point", &RacerModel::RankPoint);
        v.Key("win_rate", &RacerModel::WinRate);
    }
};

} // namespace game::net::Models
