#pragma once

#include <memory>
#include <vector>

#include "framework/core/IProfileData.h"
#include "framework/modules/inventory/InventorySaveItem.h"

namespace framework::modules::inventory {

// The profile record holding every saved inventory, by name.
class InventorySaveData : public core::IProfileData {
public:
    std::vector<std::shared_ptr<InventorySaveItem>> saveItems;

    // The first entry saved under the name, or none.
    std::shared_ptr<InventorySaveItem> Find(const std::string& inventoryName) const {
        for (const auto& item : saveItems) {
            if (item && item->inventoryName == inventoryName) {
                return item;
            }
        }
        return nullptr;
    }

    void Reflect(engine::Visitor& visitor) override { visitor.Field("saveItems", saveItems); }
};

MENAGERIE_TYPE(InventorySaveData, "framework::modules::inventory::InventorySaveData", core::IProfileData)

} // namespace framework::modules::inventory
