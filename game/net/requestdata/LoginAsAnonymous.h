/*
 * Sends two optional texts under keys equal to their member names; one left unset is written as
 * null, not left out.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Body of the anonymous login.
struct LoginAsAnonymous : BaseRequestModel {
    Text anonymous_key;
    Text game_id;

    template <class V> static void Wire(V& v) {
        v.Key("anonymous_key", &LoginAsAnonymous::anonymous_key);
        v.Key("game_id", &LoginAsAnonymous::game_id);
    }
};

} // namespace game::net
