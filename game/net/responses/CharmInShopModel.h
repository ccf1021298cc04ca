/*
 * Ties the "charms" key to a list of CharmModel through Wire; the list is null until one is
 * assigned.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/CharmModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The charms of the store.
struct CharmInShopModel : BaseResponseModel {
    ModelList<::game::net::CharmModel> Charms;

    template <class V> static void Wire(V& v) { v.Key("charms", &CharmInShopModel::Charms); }
};

} // namespace game::net
