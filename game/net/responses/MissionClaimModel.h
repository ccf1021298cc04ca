#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/MissionModel.h"

namespace game::net {

// The claimed mission: one object under the plural key.
struct MissionClaimModel : BaseResponseModel {
    std::shared_ptr<::game::net::MissionModel> Mission;

    template <class V> static void Wire(V& v) { v.Key("missions", &MissionClaimModel::Mission); }
};

} // namespace game::net
