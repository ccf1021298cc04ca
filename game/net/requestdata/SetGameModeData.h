#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// A game-mode name ("RANKED", "ARENA").
struct SetGameModeData : BaseRequestModel {
    Text GameMode;

    template <class V> static void Wire(V& v) { v.Key("game_mode", &SetGameModeData::GameMode); }
};

} // namespace game::net
