#pragma once

namespace game::net {

// Base of the request bodies.
struct BaseRequestModel {
    template <class V> static void Wire(V&) {}
};

} // namespace game::net
