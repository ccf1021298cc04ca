#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The line-up slot of the pet that gains experience.
struct BuyExpData : BaseRequestModel {
    std::int32_t Slot = 0;

    template <class V> static void Wire(V& v) { v.Key("formation_slot", &BuyExpData::Slot); }
};

} // namespace game::net
