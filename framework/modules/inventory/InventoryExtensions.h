#pragma once

#include "framework/modules/inventory/IInventory.h"

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::inventory {

// Saves an inventory into the current profile under its name, and restores it.
class InventoryExtensions {
public:
    // The record then holds the inventory's live map, so later changes go out with any later write
    // of the record.
    // False when the record could not be written.
    static bool Save(IInventory& inventory, core::IPersistentStorage& storage);
    // False when nothing was saved under the inventory's name (the inventory is left as it was).
    static bool Load(IInventory& inventory, core::IPersistentStorage& storage);
};

} // namespace framework::modules::inventory
