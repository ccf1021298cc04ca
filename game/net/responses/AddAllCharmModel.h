#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The reply to adding every charm to the inventory.
struct AddAllCharmModel : BaseResponseModel {
    std::int32_t Gold = 0;

    template <class V> static void Wire(V& v) { v.Key("gold", &AddAllCharmModel::Gold); }
};

} // namespace game::net
