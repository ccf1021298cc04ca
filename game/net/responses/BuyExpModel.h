/*
 * Pairs the keys of the reply with members through Wire, so that a visitor can reach each field by
 * its key.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to an experience purchase.
struct BuyExpModel : BaseResponseModel {
    std::int32_t Mana = 0;
    // Null until a pet is assigned, so test it before use.
    std::shared_ptr<::game::net::Models::PetModel> FormationPet;

    template <class V> static void Wire(V& v) {
        v.Key("mana", &BuyExpModel::Mana);
        v.Key("formation_pet", &BuyExpModel::FormationPet);
    }
};

} // namespace game::net
