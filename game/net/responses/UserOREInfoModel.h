/*
 * Has the same "id" and "name" keys as UserOREAvartarModel, but carries a wallet id in place of
 * the avatar address.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The account's user info.
struct UserOREInfoModel : BaseResponseModel {
    Text UserId;
    Text UserName;
    Text WalletId;

    template <class V> static void Wire(V& v) {
        v.Key("id", &UserOREInfoModel::UserId);
        v.Key("name", &UserOREInfoModel::UserName);
        v.Key("wallet_id", &UserOREInfoModel::WalletId);
    }
};

} // namespace game::net
