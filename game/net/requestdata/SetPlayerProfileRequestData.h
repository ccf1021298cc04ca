#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The new player name and the catalogue pet chosen as avatar.
struct SetPlayerProfileRequestData : BaseRequestModel {
    Text PlayerName;
    Text Avatar;

    template <class V> static void Wire(V& v) {
        v.Key("player_name", &SetPlayerProfileRequestData::PlayerName);
        v.Key("avatar", &SetPlayerProfileRequestData::Avatar);
    }
};

} // namespace game::net
