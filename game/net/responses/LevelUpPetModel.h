/*
 * Describes the state after a merge: the mana, a shop pet, the line-up and the effects, each tied
 * to its key by Wire.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/Models/Turn.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to a merge.
struct LevelUpPetModel : BaseResponseModel {
    std::int32_t Mana = 0;
    std::shared_ptr<::game::net::Models::PetModel> ShopPet;
    // A list under a plural key, where BuyPetModel has one pet under "formation_pet"; null until
    // assigned.
    ModelList<::game::net::Models::PetModel> FormationPets;
    ModelList<::game::net::Models::Turn> Effects;

    template <class V> static void Wire(V& v) {
        v.Key("mana", &LevelUpPetModel::Mana);
        v.Key("shop_pet", &LevelUpPetModel::ShopPet);
        v.Key("formation_pets", &LevelUpPetModel::FormationPets);
        v.Key("effects", &LevelUpPetModel::Effects);
    }
};

} // namespace game::net
