/*
 * Reads the pets from "pet_genesis", where RollModel uses "pets".
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The pets the tutorial shop rolled.
struct RollInTutorialModel : BaseResponseModel {
    // Starts as an empty list instead of null, as RollModel's does.
    ModelList<::game::net::Models::PetModel> Pets =
        MakeList<std::shared_ptr<::game::net::Models::PetModel>>();

    template <class V> static void Wire(V& v) { v.Key("pet_genesis", &RollInTutorialModel::Pets); }
};

} // namespace game::net
