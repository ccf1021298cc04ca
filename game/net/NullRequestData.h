#pragma once

#include "game/net/BaseRequestModel.h"

namespace game::net {

// The request data of requests without a body.
struct NullRequestData : BaseRequestModel {
    template <class V> static void Wire(V&) {}
};

} // namespace game::net
