#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// A purchase: the shop slot and the five-entry line-up after it (null for an empty slot).
struct BuyPetData : BaseRequestModel {
    std::int32_t ShopSlot = 0;
    List<Text> Formations;

    template <class V> static void Wire(V& v) {
        v.Key("shop_slot", &BuyPetData::ShopSlot);
        v.Key("formation_pets", &BuyPetData::Formations);
    }
};

} // namespace game::net
