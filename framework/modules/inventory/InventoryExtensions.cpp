/*
 * Keeps inventories in one profile record, found again by the inventory's name, which therefore
 * has to be the same at the save and at the later load.
 */
#include "framework/modules/inventory/InventoryExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/inventory/InventorySaveData.h"

namespace framework::modules::inventory {

bool InventoryExtensions::Save(IInventory& inventory, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<InventorySaveData>();
    auto entry = data->Find(inventory.Name());
    // The first save under a name adds an entry; a later one finds it and replaces its items, so
    // saving twice leaves one entry.
    if (!entry) {
        entry = std::make_shared<InventorySaveItem>();
        entry->inventoryName = inventory.Name();
        data->saveItems.push_back(entry);
    }
    entry->items = inventory.ItemMap();
    return storage.SaveSingleProfileData<InventorySaveData>(data);
}

bool InventoryExtensions::Load(IInventory& inventory, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<InventorySaveData>();
    auto entry = data->Find(inventory.Name());
    if (!entry) {
        return false;
    }
    inventory.SetDefaultItems(entry->items);
    return true;
}

} // namespace framework::modules::inventory
