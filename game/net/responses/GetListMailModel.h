/*
 * Ties the "messages" key to a list of MessageModel through Wire; the list is null until one is
 * assigned, so check before iterating.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/MessageModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The mail messages.
struct GetListMailModel : BaseResponseModel {
    ModelList<::game::net::Models::MessageModel> Messages;

    template <class V> static void Wire(V& v) { v.Key("messages", &GetListMailModel::Messages); }
};

} // namespace game::net
