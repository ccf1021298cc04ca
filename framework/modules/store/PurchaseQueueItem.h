#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/modules/inventory/IInventory.h"

namespace framework::modules::store {

// One purchase waiting in the store front's queue.
struct PurchaseQueueItem {
    std::string itemId;
    std::shared_ptr<inventory::IInventory> playerInventory;
    int32_t amount = 1;
};

} // namespace framework::modules::store
