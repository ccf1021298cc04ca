/*
 * Reports the mana after a sale together with the effects it set off; Effects is null until
 * assigned, so check it before iterating.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/Turn.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to a sale.
struct SellPetModel : BaseResponseModel {
    std::int32_t Mana = 0;
    ModelList<::game::net::Models::Turn> Effects;

    template <class V> static void Wire(V& v) {
        v.Key("mana", &SellPetModel::Mana);
        v.Key("effects", &SellPetModel::Effects);
    }
};

} // namespace game::net
