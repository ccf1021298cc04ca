#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reflect.h"

namespace framework::modules::inventory {

// One entry of an inventory. Entries are shared objects: the inventory hands out the live entry
// and its owner may change it (an owner that stocks without limit sets isInfiniteQuantity).
class InventoryItem : public engine::Reflectable {
public:
    InventoryItem() = default;
    InventoryItem(std::string id, float amount) : itemId(std::move(id)), quantity(amount) {}

    std::string itemId;
    // May become negative: removing more than is held is not refused.
    float quantity = 0;
    // The entry's own limit for a persistent item; -1 means none.
    float persistentLimitQuantity = -1;
    // An infinite entry never changes through updates.
    bool isInfiniteQuantity = false;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("itemId", itemId);
        visitor.Field("quantity", quantity);
        visitor.Field("persistentLimitQuantity", persistentLimitQuantity);
        visitor.Field("isInfiniteQuantity", isInfiniteQuantity);
    }
};

MENAGERIE_TYPE(InventoryItem, "framework::modules::inventory::InventoryItem")

// Item id to entry, in the order the entries were added.
using InventoryItemMap = engine::OrderedMap<std::string, std::shared_ptr<InventoryItem>>;

} // namespace framework::modules::inventory
