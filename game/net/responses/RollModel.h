#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/Models/Turn.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to a roll: mana after it, the new offer and the effects to play.
struct RollModel : BaseResponseModel {
    std::int32_t Mana = 0;
    std::int32_t MaxPetSlot = 0;
    ModelList<::game::net::Models::PetModel> Pets =
        MakeList<std::shared_ptr<::game::net::Models::PetModel>>();
    ModelList<::game::net::Models::Turn> Effects;

    template <class V> static void Wire(V& v) {
        v.Key("mana", &RollModel::Mana);
        v.Key("max_pet_slot", &RollModel::MaxPetSlot);
        v.Key("pets", &RollModel::Pets);
        v.Key("effects", &RollModel::Effects);
    }
};

} // namespace game::net
