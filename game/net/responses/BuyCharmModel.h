#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The player's gold and charm count after a purchase.
struct BuyCharmModel : BaseResponseModel {
    std::int32_t Gold = 0;
    std::int32_t TotalCharms = 0;

    template <class V> static void Wire(V& v) {
        v.Key("gold", &BuyCharmModel::Gold);
        v.Key("total_charms", &BuyCharmModel::TotalCharms);
    }
};

} // namespace game::net
