/*
 * Ties the "pet_genesis" key to a list of PetGenesisModel.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/PetGenesisModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The pet catalogue.
struct GetPetGenesisModel : BaseResponseModel {
    // Starts as an empty list instead of null, so a fresh model can be iterated at once.
    ModelList<::game::net::Models::PetGenesisModel> PetGenesis =
        MakeList<std::shared_ptr<::game::net::Models::PetGenesisModel>>();

    template <class V> static void Wire(V& v) { v.Key("pet_genesis", &GetPetGenesisModel::PetGenesis); }
};

} // namespace game::net
