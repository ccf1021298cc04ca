#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The five-entry line-up after a move (null for an empty slot).
struct SwapPetData : BaseRequestModel {
    List<Text> FormationPets;

    template <class V> static void Wire(V& v) { v.Key("formation_pets", &SwapPetData::FormationPets); }
};

} // namespace game::net
