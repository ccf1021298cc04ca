#pragma once

#include <cstdint>
#include <memory>

#include "game/net/WireTypes.h"

namespace game::net::Models {

// One mail message; sentDateString is the sending date as the server writes it.
struct MessageModel {
    Text id;
    Text title;
    Text type;
    Text message;
    Text sentDateString;

    template <class V> static void Wire(V& v) {
        v.Key("id", &MessageModel::id);
        v.Key("title", &MessageModel::title);
        v.Key("type", &MessageModel::type);
        v.Key("message", &MessageModel::message);
        v.Key("created_at", &MessageModel::sentDateString);
    }
};

} // namespace game::net::Models
