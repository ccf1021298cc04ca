#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to a move.
struct SwapPetModel : BaseResponseModel {
    std::int32_t Mana = 0;

    template <class V> static void Wire(V& v) { v.Key("mana", &SwapPetModel::Mana); }
};

} // namespace game::net
