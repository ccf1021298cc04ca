#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Body of the token refresh.
struct RefreshToken : BaseRequestModel {
    Text refresh_token;

    template <class V> static void Wire(V& v) { v.Key("refresh_token", &RefreshToken::refresh_token); }
};

} // namespace game::net
