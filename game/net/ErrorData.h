/*
 * Carries an error's text and number, tied to their keys by Wire; the number starts at 0.
 */
#pragma once

#include <cstdint>

#include "game/net/WireTypes.h"

namespace game::net {

struct ErrorData {
    Text message;
    std::int32_t errorCode = 0;

    template <class V> static void Wire(V& v) {
        v.Key("message", &ErrorData::message);
        v.Key("errorCode", &ErrorData::errorCode);
    }
};

} // namespace game::net
