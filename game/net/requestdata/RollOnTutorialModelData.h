#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The pet tier the tutorial shop rolls.
struct RollOnTutorialModelData : BaseRequestModel {
    std::int32_t Tier = 0;

    template <class V> static void Wire(V& v) { v.Key("tier", &RollOnTutorialModelData::Tier); }
};

} // namespace game::net
