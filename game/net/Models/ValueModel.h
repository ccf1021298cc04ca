/*
 * Pairs a current amount with its limits for use inside other models, such as a pet's experience
 * or a run's health.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net::Models {

// A current value with its maximum.
struct ValueModel {
    std::int32_t Current = 0;
    std::int32_t Max = 0;
    std::int32_t Min = 0;

    template <class V> static void Wire(V& v) {
        v.Key("current", &ValueModel::Current);
        v.Key("max", &ValueModel::Max);
        // Min is the client's own value, so it is not among the server's keys.
        v.Client("Min", &ValueModel::Min);
    }
};

} // namespace game::net::Models
