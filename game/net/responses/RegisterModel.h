/*
 * Holds what a new anonymous account gets back: its key, user id and name, each an optional text
 * with no value until filled.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Reply data of the anonymous registration.
struct RegisterModel : BaseResponseModel {
    Text AnonymousKey;
    Text UserId;
    Text Name;

    template <class V> static void Wire(V& v) {
        v.Key("anonymous_key", &RegisterModel::AnonymousKey);
        v.Key("user_id", &RegisterModel::UserId);
        v.Key("name", &RegisterModel::Name);
    }
};

} // namespace game::net
