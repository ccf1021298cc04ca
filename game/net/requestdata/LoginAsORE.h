#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Declared body of the browser login request; the browser login is a page, so nothing sends it.
struct LoginAsORE : BaseRequestModel {
    Text provider;
    Text access_token;
    Text game_id;

    template <class V> static void Wire(V& v) {
        v.Key("provider", &LoginAsORE::provider);
        v.Key("access_token", &LoginAsORE::access_token);
        v.Key("game_id", &LoginAsORE::game_id);
    }
};

} // namespace game::net
