#pragma once

#include <functional>

#include "framework/modules/inventory/IInventory.h"

namespace framework::core {
class VirtualItem;
}

namespace framework::modules::inventory {

// An inventory over the item table. Every refusal is a message to the log hooks (dropped when a
// hook is unset); nothing throws for bad input, and a refused change raises no event.
class Inventory : public IInventory {
public:
    static constexpr const char* DefaultName = "Default Inventory";
    using LogHook = std::function<void(const std::string& message)>;

    Inventory();
    Inventory(std::string name, std::shared_ptr<core::IVirtualItemDatabase> itemDatabase,
              const std::shared_ptr<InventoryItemMap>& startingItems = nullptr);
    explicit Inventory(std::shared_ptr<core::IVirtualItemDatabase> itemDatabase,
                       const std::shared_ptr<InventoryItemMap>& startingItems = nullptr);

    LogHook LogInfo;
    LogHook LogWarning;
    LogHook LogError;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    InventoryUpdate& OnItemUpdated() override { return _onItemUpdated; }
    InventoryRemove& OnItemCleared() override { return _onItemCleared; }
    InventoryCleanup& OnItemCleanup() override { return _onItemCleanup; }
    std::shared_ptr<InventoryItemMap> ItemMap() const override { return _inventoryMap; }
    void SetDefaultItems(const std::shared_ptr<InventoryItemMap>& defaultItems) override;
    void AddItem(const std::string& itemId, float quantity,
                 const InventoryUpdateSourcePtr& source = nullptr) override;
    void RemoveItem(const std::string& itemId, float quantity,
                    const InventoryUpdateSourcePtr& source = nullptr) override;
    void SetItem(const std::string& itemId, float quantity,
                 const InventoryUpdateSourcePtr& source = nullptr) override;
    void UpdateItem(const std::string& itemId, float quantity,
                    const InventoryUpdateSourcePtr& source = nullptr) override;
    void ClearItem(const std::string& itemId, const InventoryUpdateSourcePtr& source = nullptr) override;
    void Cleanup(const InventoryUpdateSourcePtr& source = nullptr) override;
    std::shared_ptr<InventoryItem> GetItemWithId(const std::string& itemId) const override;
    std::shared_ptr<InventoryItem> TakeItem(const std::string& itemId) override;
    InventoryItemList TakeItemWithType(engine::Type recordType) override;
    InventoryItemList GetAllItems() const override;
    InventoryItemList GetItemWithType(engine::Type recordType) const override;
    InventoryItemList GetItemWithFilter(const core::IItemFilter& filter) const override;
    bool HasItem(const std::string& itemId) const override;
    float GetItemQuantity(const std::string& itemId) const override;
    float GetRoomForItem(const std::string& itemId) const override;
    void SetDatabase(std::shared_ptr<core::IVirtualItemDatabase> itemDatabase) override;

    // The room in an inventory for an item of this record (none: the item would be refused).
    static float RoomFor(const IInventory& inventory, const core::VirtualItem* record,
                         const std::string& itemId);

    using IInventory::GetItemWithType;
    using IInventory::TakeItemWithType;

protected:
    virtual bool VerifyItem(const std::string& itemId);

private:
    std::shared_ptr<core::VirtualItem> Record(const std::string& itemId) const;
    // The limit an existing entry is held to.
    static float LimitOf(const core::VirtualItem& record, const InventoryItem& entry);
    // Step shared by update and set for an id without an entry: false when nothing was created.
    bool CreateEntry(const std::string& itemId, const core::VirtualItem& record, float& quantity);
    void Warn(const std::string& message) const;
    void Fail(const std::string& message) const;

    std::string _name = DefaultName;
    std::shared_ptr<InventoryItemMap> _inventoryMap = std::make_shared<InventoryItemMap>();
    std::shared_ptr<core::IVirtualItemDatabase> _itemDatabase;
    InventoryUpdate _onItemUpdated;
    InventoryRemove _onItemCleared;
    InventoryCleanup _onItemCleanup;
};

} // namespace framework::modules::inventory
