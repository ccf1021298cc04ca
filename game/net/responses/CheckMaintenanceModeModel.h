#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Reply data of the maintenance check.
struct CheckMaintenanceModeModel : BaseResponseModel {
    bool enabled = false;

    template <class V> static void Wire(V& v) { v.Key("enabled", &CheckMaintenanceModeModel::enabled); }
};

} // namespace game::net
