#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// A merge of FromPet (from the shop or the line-up) into the line-up pet ToPet.
struct LevelUpPetData : BaseRequestModel {
    bool IsFromShop = false;
    Text FromPet;
    Text ToPet;
    std::int32_t ShopSlot = 0;

    template <class V> static void Wire(V& v) {
        v.Key("is_from_shop", &LevelUpPetData::IsFromShop);
        v.Key("from_pet", &LevelUpPetData::FromPet);
        v.Key("to_pet", &LevelUpPetData::ToPet);
        v.Key("shop_slot", &LevelUpPetData::ShopSlot);
    }
};

} // namespace game::net
