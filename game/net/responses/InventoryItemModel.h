/*
 * Ties the "items" key to the list of inventory items.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/net/BaseResponseModel.h"
#include "game/net/Models/InventoryItem.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The inventory items.
struct InventoryItemModel : BaseResponseModel {
    // Starts as an empty list instead of null, so a fresh model can be looped over without a
    // check.
    ModelList<::game::net::Models::InventoryItem> Items =
        MakeList<std::shared_ptr<::game::net::Models::InventoryItem>>();

    template <class V> static void Wire(V& v) { v.Key("items", &InventoryItemModel::Items); }
};

} // namespace game::net
