/*
 * Wraps a reply's data together with its outcome and binds the members to their JSON keys.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net {

// The envelope of every reply.
template <class T> struct RequestResult {
    bool success = false;
    Text message;
    std::int32_t statusCode = 0;
    std::shared_ptr<T> data;

    // Both signs must agree: success true with statusCode 201 still counts as a failure.
    bool IsSuccess() const { return success && statusCode == 200; }

    template <class V> static void Wire(V& v) {
        v.Key("success", &RequestResult::success);
        v.Key("message", &RequestResult::message);
        v.Key("statusCode", &RequestResult::statusCode);
        v.Key("data", &RequestResult::data);
    }
};

} // namespace game::net
