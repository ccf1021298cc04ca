#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The player's gold after a charm sale.
struct SellCharmModel : BaseResponseModel {
    std::int32_t Gold = 0;

    template <class V> static void Wire(V& v) { v.Key("gold", &SellCharmModel::Gold); }
};

} // namespace game::net
