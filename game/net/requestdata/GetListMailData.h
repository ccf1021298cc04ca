#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseRequestModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// Declared body type of the mail list; the values travel in its query instead.
struct GetListMailData : BaseRequestModel {
    std::int32_t Limit = 0;
    std::int32_t Offset = 0;

    template <class V> static void Wire(V& v) {
        v.Key("limit", &GetListMailData::Limit);
        v.Key("offset", &GetListMailData::Offset);
    }
};

} // namespace game::net
