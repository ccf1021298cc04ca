/*
 * Holds the account's id, name and avatar address as optional texts; the id key is plain "id",
 * where RegisterModel uses "user_id".
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The account's avatar.
struct UserOREAvartarModel : BaseResponseModel {
    Text UserId;
    Text UserName;
    Text AvartarUrl;

    template <class V> static void Wire(V& v) {
        v.Key("id", &UserOREAvartarModel::UserId);
        v.Key("name", &UserOREAvartarModel::UserName);
        v.Key("url", &UserOREAvartarModel::AvartarUrl);
    }
};

} // namespace game::net
