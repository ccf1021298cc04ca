#pragma once

#include <memory>
#include <string>

#include "engine/core/Reflect.h"
#include "framework/modules/inventory/InventoryItem.h"

namespace framework::modules::inventory {

// One saved inventory. After a save, items is the inventory's live map itself.
class InventorySaveItem : public engine::Reflectable {
public:
    std::string inventoryName;
    std::shared_ptr<InventoryItemMap> items = std::make_shared<InventoryItemMap>();

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("inventoryName", inventoryName);
        if (!items) {
            items = std::make_shared<InventoryItemMap>();
        }
        visitor.Field("items", *items);
    }
};

MENAGERIE_TYPE(InventorySaveItem, "framework::modules::inventory::InventorySaveItem")

} // namespace framework::modules::inventory
