/*
 * Ties an item id to an amount and an infinite flag, and hands the three to a visitor.
 */
#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::actor {

// A starting item of an actor.
class InventoryItemSetting : public engine::Reflectable {
public:
    std::string itemId;
    float quantity = 0;
    bool isInfiniteAmount = false;

    // The visitor sees these literal names, so renaming a member alone changes no key.
    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("itemId", itemId);
        visitor.Field("quantity", quantity);
        visitor.Field("isInfiniteAmount", isInfiniteAmount);
    }
};

MENAGERIE_TYPE(InventoryItemSetting, "framework::modules::actor::InventoryItemSetting")

} // namespace framework::modules::actor
