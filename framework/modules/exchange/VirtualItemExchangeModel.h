/*
 * Pairs an item id with an amount that the exchange module multiplies by the price factor and the
 * units requested: 5 at factor 2 for 3 units costs 30.
 */
#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::exchange {

// One cost line of an item fee, per unit.
class VirtualItemExchangeModel : public engine::Reflectable {
public:
    VirtualItemExchangeModel() = default;
    VirtualItemExchangeModel(std::string id, float amount) : itemId(std::move(id)), quantity(amount) {}

    std::string itemId;
    // A line left at 0 takes nothing, yet the buyer must still have an entry for its item.
    float quantity = 0;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("itemId", itemId);
        visitor.Field("quantity", quantity);
    }
};

MENAGERIE_TYPE(VirtualItemExchangeModel, "framework::modules::exchange::VirtualItemExchangeModel")

} // namespace framework::modules::exchange
