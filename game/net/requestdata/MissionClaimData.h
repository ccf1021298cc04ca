#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The mission whose reward is claimed.
struct MissionClaimData : BaseRequestModel {
    Text MissionId;

    template <class V> static void Wire(V& v) { v.Key("mission_id", &MissionClaimData::MissionId); }
};

} // namespace game::net
