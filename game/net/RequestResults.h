#pragma once

#include "game/net/WireTypes.h"

namespace game::net {

// An envelope whose data is a list.
template <class T> struct RequestResults {
    bool success = false;
    Text message;
    ModelList<T> data = MakeList<std::shared_ptr<T>>();

    template <class V> static void Wire(V& v) {
        v.Key("success", &RequestResults::success);
        v.Key("message", &RequestResults::message);
        v.Key("data", &RequestResults::data);
    }
};

} // namespace game::net
