#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to a freeze.
struct FreezeShopModel : BaseResponseModel {
    std::int32_t Mana = 0;

    template <class V> static void Wire(V& v) { v.Key("mana", &FreezeShopModel::Mana); }
};

} // namespace game::net
