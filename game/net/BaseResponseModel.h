#pragma once

namespace game::net {

// Base of the response data models; also the model of replies whose data the client ignores.
struct BaseResponseModel {
    template <class V> static void Wire(V&) {}
};

} // namespace game::net
