#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/Models/Turn.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to a purchase: the bought pet in the line-up and a pet that joins the offer, when present.
struct BuyPetModel : BaseResponseModel {
    std::int32_t Mana = 0;
    std::shared_ptr<::game::net::Models::PetModel> ShopPet;
    std::shared_ptr<::game::net::Models::PetModel> FormationPet;
    ModelList<::game::net::Models::Turn> Effects;

    template <class V> static void Wire(V& v) {
        v.Key("mana", &BuyPetModel::Mana);
        v.Key("shop_pet", &BuyPetModel::ShopPet);
        v.Key("formation_pet", &BuyPetModel::FormationPet);
        v.Key("effects", &BuyPetModel::Effects);
    }
};

} // namespace game::net
