#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// True freezes the shop offer, false releases it.
struct FreezeShopData : BaseRequestModel {
    bool IsFrozen = false;

    template <class V> static void Wire(V& v) { v.Key("is_frozen", &FreezeShopData::IsFrozen); }
};

} // namespace game::net
