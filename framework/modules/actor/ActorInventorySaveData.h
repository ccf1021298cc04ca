#pragma once

#include <memory>
#include <string>

#include "engine/core/Reflect.h"
#include "framework/modules/inventory/InventoryItem.h"

namespace framework::modules::actor {

// An actor's saved inventory. After a save, items is the inventory's live map itself.
class ActorInventorySaveData : public engine::Reflectable {
public:
    std::string inventoryName;
    std::shared_ptr<inventory::InventoryItemMap> items = std::make_shared<inventory::InventoryItemMap>();

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("inventoryName", inventoryName);
        if (!items) {
            items = std::make_shared<inventory::InventoryItemMap>();
        }
        visitor.Field("items", *items);
    }
};

MENAGERIE_TYPE(ActorInventorySaveData, "framework::modules::actor::ActorInventorySaveData")

} // namespace framework::modules::actor
