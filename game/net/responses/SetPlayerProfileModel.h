/*
 * Returns the name and avatar as optional texts; the keys are "name" and "avatar", unlike the
 * member names.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The profile after a change.
struct SetPlayerProfileModel : BaseResponseModel {
    Text PlayerName;
    Text Avartar;

    template <class V> static void Wire(V& v) {
        v.Key("name", &SetPlayerProfileModel::PlayerName);
        v.Key("avatar", &SetPlayerProfileModel::Avartar);
    }
};

} // namespace game::net
