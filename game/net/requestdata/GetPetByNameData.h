#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"
#include "game/net/requestdata/PetNameAndLevel.h"

namespace game::net {

// The pets whose server records are wanted.
struct GetPetByNameData : BaseRequestModel {
    ModelList<::game::net::PetNameAndLevel> Datas;

    template <class V> static void Wire(V& v) { v.Key("pet_genesis", &GetPetByNameData::Datas); }
};

} // namespace game::net
