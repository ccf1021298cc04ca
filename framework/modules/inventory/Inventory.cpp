/*
 * Keeps one owner's item entries in a map and passes changes through the item table's rules.
 * AddItem and RemoveItem turn into a signed UpdateItem; UpdateItem and SetItem both run VerifyItem
 * first, then change the existing entry or let CreateEntry make one, and finally raise the update
 * event with the amount really applied. Reading by id, clearing and taking work on the map alone,
 * while the searches by type and filter start from the table's records and need a database.
 */
#include "framework/modules/inventory/Inventory.h"

#include <limits>

#include <algorithm>
#include <charconv>

#include "framework/core/IItemFilter.h"
#include "framework/core/IVirtualItemDatabase.h"
#include "framework/core/VirtualItem.h"

namespace framework::modules::inventory {
namespace {

// The shortest text that reads back as the same float ("10", "2.5").
std::string FloatText(float value) {
    // Longer than the shortest form of any float. to_chars writes no terminator, so the text ends
    // at result.ptr.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

Inventory::Inventory() = default;

Inventory::Inventory(std::string name, std::shared_ptr<core::IVirtualItemDatabase> itemDatabase,
                     const std::shared_ptr<InventoryItemMap>& startingItems)
    : _name(std::move(name)), _itemDatabase(std::move(itemDatabase)) {
    if (startingItems && !startingItems->empty()) {
        // The map is this inventory's own but the entries are shared: added or removed ids stay
        // here, while a changed quantity shows through both maps.
        _inventoryMap = std::make_shared<InventoryItemMap>(*startingItems);
    }
}

Inventory::Inventory(std::shared_ptr<core::IVirtualItemDatabase> itemDatabase,
                     const std::shared_ptr<InventoryItemMap>& startingItems)
    : Inventory(DefaultName, std::move(itemDatabase), startingItems) {}

void Inventory::Warn(const std::string& message) const {
    if (LogWarning) {
        LogWarning(message);
    }
}

void Inventory::Fail(const std::string& message) const {
    if (LogError) {
        LogError(message);
    }
}

std::shared_ptr<core::VirtualItem> Inventory::Record(const std::string& itemId) const {
    return _itemDatabase ? _itemDatabase->GetRecord(itemId) : nullptr;
}

// For a limit of 10 later raised to 20 in the record, an existing persistent entry stays at 10 and
// any other entry gets 20.
float Inventory::LimitOf(const core::VirtualItem& record, const InventoryItem& entry) {
    // A persistent item keeps the limit its entry was created with.
    return record.persistent ? entry.persistentLimitQuantity : record.limitedQuantity;
}

// Reads through the interface only, so it serves any inventory, and unlike VerifyItem it logs
// nothing.
float Inventory::RoomFor(const IInventory& inventory, const core::VirtualItem* record,
                         const std::string& itemId) {
    if (!record || (record->limited && record->limitedQuantity <= 0)) {
        return 0; // refused by the item check
    }
    std::shared_ptr<InventoryItem> entry = inventory.GetItemWithId(itemId);
    if (entry && entry->isInfiniteQuantity) {
        return 0; // an infinite entry takes nothing in
    }
    if (!record->limited) {
        return std::numeric_limits<float>::max();
    }
    if (!entry) {
        return record->limitedQuantity;
    }
    // With a limit of 10, 7 held leaves room for 3; 12 held gives 0 instead of -2.
    return std::max(0.0f, LimitOf(*record, *entry) - entry->quantity);
}

float Inventory::GetRoomForItem(const std::string& itemId) const {
    return RoomFor(*this, Record(itemId).get(), itemId);
}

// UpdateItem and SetItem dereference the record once this returns true, so an override must also
// refuse an id that has no record.
bool Inventory::VerifyItem(const std::string& itemId) {
    if (!_itemDatabase) {
        Fail("Database had not been added!!!");
        return false;
    }
    auto record = _itemDatabase->GetRecord(itemId);
    if (!record) {
        Fail("Database not contains item " + itemId + "!!!");
        return false;
    }
    if (record->limited && record->limitedQuantity <= 0) {
        Fail("Item " + itemId + " had limited of 0!!!");
        return false;
    }
    return true;
}

// The quantity is passed by reference so that the caller's event reports what was stored: 15 with
// a limit of 10 becomes 10. A start of 0 makes an entry; a negative one is refused without a
// message.
bool Inventory::CreateEntry(const std::string& itemId, const core::VirtualItem& record, float& quantity) {
    if (quantity < 0) {
        return false;
    }
    if (record.limited) {
        quantity = std::min(quantity, record.limitedQuantity);
    }
    auto entry = std::make_shared<InventoryItem>(itemId, quantity);
    // An entry made without a limit gets -1, or 0 when the item is persistent. LimitOf is called
    // only while the record is limited, and reads this field only for persistent items.
    entry->persistentLimitQuantity = record.limited ? record.limitedQuantity : -1;
    if (record.persistent) {
        entry->persistentLimitQuantity = std::max(entry->persistentLimitQuantity, 0.0f);
    }
    _inventoryMap->Append(itemId, std::move(entry));
    return true;
}

void Inventory::UpdateItem(const std::string& itemId, float quantity,
                           const InventoryUpdateSourcePtr& source) {
    if (!VerifyItem(itemId)) {
        return;
    }
    auto record = Record(itemId);
    auto* held = _inventoryMap->TryGet(itemId);
    if (held && *held) {
        InventoryItem& entry = **held;
        if (entry.isInfiniteQuantity) {
            // An infinite entry never changes, but the event is still raised, with 0.
            quantity = 0;
        } else if (quantity >= 0 && record->limited) {
            float limit = LimitOf(*record, entry);
            // An entry already above its limit is left as it is, not cut down; only the addition
            // is dropped.
            if (entry.quantity >= limit) {
                Warn("item " + itemId + " had reach limited " + FloatText(entry.quantity) + "/" +
                     FloatText(limit));
                quantity = 0;
            } else {
                // With 7 held and a limit of 10, adding 5 stores 3, and the event reports 3.
                quantity = std::min(quantity, limit - entry.quantity);
                entry.quantity += quantity;
            }
        } else {
            // Removals and additions to unlimited items apply in full, with no floor at 0: 2 held
            // and a change of -5 gives -3, so a caller that needs cover checks first.
            entry.quantity += quantity;
        }
    } else {
        if (held) { // an empty slot left in a loaded map counts as no entry
            _inventoryMap->Remove(itemId);
        }
        if (!CreateEntry(itemId, *record, quantity)) {
            return;
        }
    }
    // Raised after the map has changed, so handlers that read the inventory see the new quantity.
    _onItemUpdated.Invoke(this, itemId, quantity, source);
}

void Inventory::AddItem(const std::string& itemId, float quantity, const InventoryUpdateSourcePtr& source) {
    // 0 is refused here too, although UpdateItem accepts it.
    if (quantity <= 0) {
        Fail("Cant add item " + itemId + " with negative quantity of " + FloatText(quantity));
        return;
    }
    UpdateItem(itemId, quantity, source);
}

void Inventory::RemoveItem(const std::string& itemId, float quantity,
                           const InventoryUpdateSourcePtr& source) {
    if (quantity <= 0) {
        Fail("Cant reduce item " + itemId + " with negative quantity of " + FloatText(quantity));
        return;
    }
    // Removing an item without an entry ends in CreateEntry, which refuses the negative start, so
    // no event follows.
    UpdateItem(itemId, -quantity, source);
}

// Takes the wanted quantity, but the event carries the difference: 7 held, set to 20 with a limit
// of 10, stores 10 and reports 3.
void Inventory::SetItem(const std::string& itemId, float quantity, const InventoryUpdateSourcePtr& source) {
    if (!VerifyItem(itemId)) {
        return;
    }
    auto record = Record(itemId);
    auto* held = _inventoryMap->TryGet(itemId);
    float change = 0;
    if (held && *held) {
        InventoryItem& entry = **held;
        if (entry.isInfiniteQuantity) {
            Warn("Cant set quantity for infinity item");
        } else {
            if (quantity >= 0 && record->limited) {
                // Unlike UpdateItem, this does cut an entry above its limit: 12 held and set to 12
                // with a limit of 10 becomes 10, a change of -2.
                quantity = std::min(quantity, LimitOf(*record, entry));
            }
            change = quantity - entry.quantity;
            entry.quantity = quantity;
        }
    } else {
        if (held) {
            // The empty slot goes first so that CreateEntry appends an absent id; it stays gone
            // even when the quantity is refused.
            _inventoryMap->Remove(itemId);
        }
        if (!CreateEntry(itemId, *record, quantity)) {
            return;
        }
        change = quantity;
    }
    _onItemUpdated.Invoke(this, itemId, change, source);
}

// Needs no item record, so an entry whose item has left the table can still be cleared. Nothing
// removed means no event.
void Inventory::ClearItem(const std::string& itemId, const InventoryUpdateSourcePtr& source) {
    if (_inventoryMap->Remove(itemId)) {
        _onItemCleared.Invoke(this, itemId, source);
    }
}

void Inventory::Cleanup(const InventoryUpdateSourcePtr& source) {
    // Emptied in place, so whoever holds the map from ItemMap sees it empty as well. The event
    // comes even when there was nothing to remove.
    _inventoryMap->clear();
    _onItemCleanup.Invoke(this, source);
}

std::shared_ptr<InventoryItem> Inventory::GetItemWithId(const std::string& itemId) const {
    if (itemId.empty()) {
        return nullptr;
    }
    const auto* held = _inventoryMap->TryGet(itemId);
    return held ? *held : nullptr;
}

bool Inventory::HasItem(const std::string& itemId) const {
    // Looks at the key alone, so an entry with quantity 0 counts as held.
    return _inventoryMap->Contains(itemId);
}

float Inventory::GetItemQuantity(const std::string& itemId) const {
    auto entry = GetItemWithId(itemId);
    return entry ? entry->quantity : 0.0f;
}

std::shared_ptr<InventoryItem> Inventory::TakeItem(const std::string& itemId) {
    if (!HasItem(itemId)) {
        return nullptr;
    }
    // The entry is copied out before the removal, because TryGet points into the map. Taking
    // raises no event.
    auto entry = *_inventoryMap->TryGet(itemId);
    _inventoryMap->Remove(itemId);
    return entry;
}

InventoryItemList Inventory::GetAllItems() const {
    InventoryItemList items;
    items.reserve(_inventoryMap->size());
    for (const auto& [id, entry] : *_inventoryMap) {
        items.push_back(entry);
    }
    return items;
}

InventoryItemList Inventory::GetItemWithType(engine::Type recordType) const {
    InventoryItemList items;
    if (!_itemDatabase) {
        Fail("Database had not been added!!!");
        return items;
    }
    // Walks the table instead of the map, so the result follows the order of the records and
    // leaves out entries without one.
    for (const auto& [id, record] : _itemDatabase->Records()) {
        if (record && engine::Type::FromObject(*record).IsA(recordType)) {
            if (auto entry = GetItemWithId(record->Id())) {
                items.push_back(std::move(entry));
            }
        }
    }
    return items;
}

// The list is complete before the first removal, and like TakeItem this raises no event.
InventoryItemList Inventory::TakeItemWithType(engine::Type recordType) {
    InventoryItemList items = GetItemWithType(recordType);
    for (const auto& entry : items) {
        _inventoryMap->Remove(entry->itemId);
    }
    return items;
}

InventoryItemList Inventory::GetItemWithFilter(const core::IItemFilter& filter) const {
    InventoryItemList items;
    if (!_itemDatabase) {
        Fail("Database had not been added!!!");
        return items;
    }
    // The table selects the matching records, and those without an entry here are skipped.
    for (const auto& record : _itemDatabase->GetItemWithFilter(filter)) {
        if (auto entry = GetItemWithId(record->Id())) {
            items.push_back(std::move(entry));
        }
    }
    return items;
}

// A null or empty map is ignored, so this cannot be used to clear the inventory. The entries come
// in without limit checks or events, and a map fetched earlier from ItemMap no longer follows this
// inventory.
void Inventory::SetDefaultItems(const std::shared_ptr<InventoryItemMap>& defaultItems) {
    if (defaultItems && !defaultItems->empty()) {
        _inventoryMap = std::make_shared<InventoryItemMap>(*defaultItems);
    }
}

void Inventory::SetDatabase(std::shared_ptr<core::IVirtualItemDatabase> itemDatabase) {
    // Existing entries are not checked again; the new table's limits apply from the next change
    // on.
    _itemDatabase = std::move(itemDatabase);
}

} // namespace framework::modules::inventory
