/*
 * Holds the token pair of a login; both members are optional texts without a value at first, and
 * their names equal their keys.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Reply data of every login endpoint.
struct LoginModel : BaseResponseModel {
    Text access_token;
    Text refresh_token;

    template <class V> static void Wire(V& v) {
        v.Key("access_token", &LoginModel::access_token);
        v.Key("refresh_token", &LoginModel::refresh_token);
    }
};

} // namespace game::net
