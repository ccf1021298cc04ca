#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net {

// One step of the cup reward track.
struct BattleStepDetail {
    std::int32_t Index = 0;
    std::int32_t Value = 0;
    Text RewardType;

    template <class V> static void Wire(V& v) {
        v.Key("index", &BattleStepDetail::Index);
        v.Key("value", &BattleStepDetail::Value);
        v.Key("reward_type", &BattleStepDetail::RewardType);
    }
};

} // namespace game::net
