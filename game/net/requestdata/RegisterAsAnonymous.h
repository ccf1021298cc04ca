/*
 * Maps two optional texts to the keys device_id and game_id; an unset one still appears in the
 * body, as null.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Body of the anonymous registration.
struct RegisterAsAnonymous : BaseRequestModel {
    Text DeviceId;
    Text GameId;

    template <class V> static void Wire(V& v) {
        v.Key("device_id", &RegisterAsAnonymous::DeviceId);
        v.Key("game_id", &RegisterAsAnonymous::GameId);
    }
};

} // namespace game::net
