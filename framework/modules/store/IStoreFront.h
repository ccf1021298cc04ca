#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/modules/inventory/IInventory.h"
#include "framework/modules/store/StoreFrontPedingTransactionSaveData.h"
#include "framework/modules/store/StoreFrontSetting.h"

namespace framework::core {
class IVirtualItemDatabase;
}

namespace framework::modules::store {

// Delivers the pending results; true when they were delivered and may be dropped.
using PurchaseComplete = std::function<bool(const PendingTransactionList& pendings)>;

// Sells items from its own stock through the exchange; the results wait as pending transactions
// until the owner delivers them.
class IStoreFront {
public:
    virtual ~IStoreFront() = default;

    // Every subscriber is asked in subscription order; the last answer counts.
    virtual int SubscribePurchaseComplete(PurchaseComplete handler) = 0;
    virtual void UnsubscribePurchaseComplete(int token) = 0;
    // (error code, message)
    virtual engine::Event<int32_t, const std::string&>& OnPurchaseFailed() = 0;
    virtual bool IsProcessing() const = 0;
    virtual void Configuration(std::shared_ptr<StoreFrontSetting> setting,
                               std::shared_ptr<core::IVirtualItemDatabase> itemDatabase) = 0;
    virtual std::vector<std::shared_ptr<StoreCategory>> GetCategories() const = 0;
    // The first enabled category of that name, or none.
    virtual std::shared_ptr<StoreCategory> GetCategory(const std::string& tabName) const = 0;
    virtual std::shared_ptr<PendingTransactionList> PendingTransactions() const = 0;
    virtual void SetInventory(std::shared_ptr<inventory::IInventory> inventory) = 0;
    // Uses the given list object itself; none is ignored.
    virtual void SetPendingTransactions(std::shared_ptr<PendingTransactionList> pendings) = 0;
    virtual void SetExchangeProcessId(const std::string& processId) = 0;
    virtual void PurchaseStoreItem(const std::string& itemId,
                                   std::shared_ptr<inventory::IInventory> playerInventory,
                                   int32_t amount = 1) = 0;
    virtual void CheckForPendingTransactions() = 0;
};

} // namespace framework::modules::store
