#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The line-up slot of the pet sold.
struct SellPetData : BaseRequestModel {
    std::int32_t Slot = 0;

    template <class V> static void Wire(V& v) { v.Key("formation_slot", &SellPetData::Slot); }
};

} // namespace game::net
