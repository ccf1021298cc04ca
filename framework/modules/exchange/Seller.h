#pragma once

#include <any>
#include <memory>

#include "framework/modules/inventory/IInventory.h"

namespace framework::modules::exchange {

class ExchangeRate;

// The side that gives the goods. instance is its owner (an actor, or the stock inventory itself).
class Seller {
public:
    Seller() = default;
    Seller(std::any owner, std::shared_ptr<inventory::IInventory> stock)
        : instance(std::move(owner)), inventory(std::move(stock)) {}

    std::any instance;
    std::shared_ptr<inventory::IInventory> inventory;
    // Replaces the rate table for this trade when set.
    std::shared_ptr<ExchangeRate> customRate;
};

} // namespace framework::modules::exchange
