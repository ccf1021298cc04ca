/*
 * Has the same shape and the same "charms" key as CharmInShopModel, yet stays a separate type for
 * the player's own stock.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/CharmModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The player's charms.
struct CharmInStockModel : BaseResponseModel {
    ModelList<::game::net::CharmModel> Charms;

    template <class V> static void Wire(V& v) { v.Key("charms", &CharmInStockModel::Charms); }
};

} // namespace game::net
