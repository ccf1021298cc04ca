#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/modules/inventory/IInventory.h"

namespace framework::modules::exchange {

// The side that pays the fee and receives the goods.
class Buyer {
public:
    Buyer() = default;
    // The id is an item id when idIsItem is true, else a rate's exchange id.
    Buyer(std::any owner, const std::string& id, int32_t numRequest,
          std::shared_ptr<inventory::IInventory> wallet, bool idIsItem)
        : instance(std::move(owner)), inventory(std::move(wallet)), totalRequest(numRequest) {
        (idIsItem ? requestId : requestExchangeId) = id;
    }

    std::any instance;
    std::shared_ptr<inventory::IInventory> inventory;
    std::string requestId;
    std::string requestExchangeId;
    int32_t totalRequest = 1;
};

} // namespace framework::modules::exchange
