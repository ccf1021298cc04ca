#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Server records of pets asked for by name.
struct GetPetByNameModel : BaseResponseModel {
    ModelList<::game::net::Models::PetModel> Datas;

    template <class V> static void Wire(V& v) { v.Key("pet_genesis", &GetPetByNameModel::Datas); }
};

} // namespace game::net
