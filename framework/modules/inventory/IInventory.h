#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/modules/inventory/InventoryItem.h"
#include "framework/modules/inventory/InventoryUpdateSource.h"

namespace framework::core {
class IItemFilter;
class IVirtualItemDatabase;
} // namespace framework::core

namespace framework::modules::inventory {

class IInventory;

// (inventory, itemId, change applied, source): raised after every accepted update, 0 included.
using InventoryUpdate =
    engine::Event<IInventory*, const std::string&, float, const InventoryUpdateSourcePtr&>;
// (inventory, itemId, source)
using InventoryRemove = engine::Event<IInventory*, const std::string&, const InventoryUpdateSourcePtr&>;
// (inventory, source)
using InventoryCleanup = engine::Event<IInventory*, const InventoryUpdateSourcePtr&>;

using InventoryItemList = std::vector<std::shared_ptr<InventoryItem>>;

// Item quantities by item id for one owner, checked against the item table on every change.
class IInventory {
public:
    virtual ~IInventory() = default;

    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual InventoryUpdate& OnItemUpdated() = 0;
    virtual InventoryRemove& OnItemCleared() = 0;
    virtual InventoryCleanup& OnItemCleanup() = 0;
    // The live map.
    virtual std::shared_ptr<InventoryItemMap> ItemMap() const = 0;
    // A non-empty map replaces the entries by a copy of it (the entry objects stay shared).
    virtual void SetDefaultItems(const std::shared_ptr<InventoryItemMap>& defaultItems) = 0;
    virtual void AddItem(const std::string& itemId, float quantity,
                         const InventoryUpdateSourcePtr& source = nullptr) = 0;
    virtual void RemoveItem(const std::string& itemId, float quantity,
                            const InventoryUpdateSourcePtr& source = nullptr) = 0;
    virtual void SetItem(const std::string& itemId, float quantity,
                         const InventoryUpdateSourcePtr& source = nullptr) = 0;
    // quantity is a signed change.
    virtual void UpdateItem(const std::string& itemId, float quantity,
                            const InventoryUpdateSourcePtr& source = nullptr) = 0;
    virtual std::shared_ptr<InventoryItem> GetItemWithId(const std::string& itemId) const = 0;
    virtual InventoryItemList GetAllItems() const = 0;
    // The entries whose item record is, or derives from, the type.
    virtual InventoryItemList GetItemWithType(engine::Type recordType) const = 0;
    virtual std::shared_ptr<InventoryItem> TakeItem(const std::string& itemId) = 0;
    virtual InventoryItemList TakeItemWithType(engine::Type recordType) = 0;
    virtual InventoryItemList GetItemWithFilter(const core::IItemFilter& filter) const = 0;
    virtual void ClearItem(const std::string& itemId, const InventoryUpdateSourcePtr& source = nullptr) = 0;
    virtual void Cleanup(const InventoryUpdateSourcePtr& source = nullptr) = 0;
    virtual bool HasItem(const std::string& itemId) const = 0;
    virtual float GetItemQuantity(const std::string& itemId) const = 0;
    // How much of the item an addition would still store: 0 when it would be refused (no record,
    // a limit of 0) or its entry is infinite, the largest float when nothing limits it.
    virtual float GetRoomForItem(const std::string& itemId) const = 0;
    virtual void SetDatabase(std::shared_ptr<core::IVirtualItemDatabase> itemDatabase) = 0;

    template <class M> InventoryItemList GetItemWithType() const {
        return GetItemWithType(engine::Type::Of<M>());
    }
    template <class M> InventoryItemList TakeItemWithType() {
        return TakeItemWithType(engine::Type::Of<M>());
    }
};

} // namespace framework::modules::inventory
