#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Reply data of the version check.
struct ForceUpdateModel : BaseResponseModel {
    bool force_update = false;

    template <class V> static void Wire(V& v) { v.Key("force_update", &ForceUpdateModel::force_update); }
};

} // namespace game::net
