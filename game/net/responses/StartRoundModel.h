#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/Models/Turn.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The line-up, the offer and the effects that open a round.
struct StartRoundModel : BaseResponseModel {
    ModelList<::game::net::Models::PetModel> Formations;
    ModelList<::game::net::Models::PetModel> Pets;
    ModelList<::game::net::Models::Turn> Effects;

    template <class V> static void Wire(V& v) {
        v.Key("formation_pets", &StartRoundModel::Formations);
        v.Key("shop_pets", &StartRoundModel::Pets);
        v.Key("effects", &StartRoundModel::Effects);
    }
};

} // namespace game::net
