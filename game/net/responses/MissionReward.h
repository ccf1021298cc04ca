#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net {

// One reward of a mission.
struct MissionReward {
    Text Type;
    std::int32_t Value = 0;

    template <class V> static void Wire(V& v) {
        v.Key("type", &MissionReward::Type);
        v.Key("value", &MissionReward::Value);
    }
};

} // namespace game::net
