#pragma once

#include <deque>
#include <vector>

#include "framework/modules/exchange/IExchangeResult.h"
#include "framework/modules/store/IStoreFront.h"
#include "framework/modules/store/PurchaseQueueItem.h"

namespace framework::modules::store {

// Purchases run one at a time through the exchange process set here (the chain that does not add
// to the buyer's inventory). The pending list is written to the profile whenever it changes, so a
// paid purchase that was not delivered yet survives the app's exit; the owner's delivery and the
// clearing of the list are saved as one step.
class StoreFront : public IStoreFront {
public:
    static constexpr int32_t InternalErrorCode = 404;
    static constexpr const char* InternalError = "Internal error";

    int SubscribePurchaseComplete(PurchaseComplete handler) override;
    void UnsubscribePurchaseComplete(int token) override;
    engine::Event<int32_t, const std::string&>& OnPurchaseFailed() override { return _onPurchaseFailed; }
    bool IsProcessing() const override { return _isProcessing; }
    void Configuration(std::shared_ptr<StoreFrontSetting> setting,
                       std::shared_ptr<core::IVirtualItemDatabase> itemDatabase) override;
    std::vector<std::shared_ptr<StoreCategory>> GetCategories() const override;
    std::shared_ptr<StoreCategory> GetCategory(const std::string& tabName) const override;
    std::shared_ptr<PendingTransactionList> PendingTransactions() const override {
        return _pendingTransactions;
    }
    void SetInventory(std::shared_ptr<inventory::IInventory> inventory) override {
        _storeInventory = std::move(inventory);
    }
    void SetPendingTransactions(std::shared_ptr<PendingTransactionList> pendings) override;
    void SetExchangeProcessId(const std::string& processId) override { _exchangeProcessId = processId; }
    void PurchaseStoreItem(const std::string& itemId, std::shared_ptr<inventory::IInventory> playerInventory,
                           int32_t amount = 1) override;
    void CheckForPendingTransactions() override;

    const std::shared_ptr<inventory::IInventory>& StoreInventory() const { return _storeInventory; }
    const std::deque<PurchaseQueueItem>& PurchasingQueue() const { return _purchasingQueue; }

private:
    void PurchaseStoreItemInQueue(const PurchaseQueueItem& item);
    void HandleExchangeSuccess(const std::shared_ptr<exchange::IExchangeResult>& result);
    void HandleExchangeFailed(int32_t errorCode, const std::string& message);
    void FailAll(int32_t errorCode, const std::string& message);
    // True when a subscriber is set and the last one answered true.
    bool OfferPending();
    // Offers the pending list and clears it when delivered, as one saved step.
    void DeliverPending();
    // False when the registered storage could not save the list (true without a storage).
    bool SavePending();

    std::shared_ptr<StoreFrontSetting> _setting;
    std::shared_ptr<inventory::IInventory> _storeInventory;
    std::shared_ptr<PendingTransactionList> _pendingTransactions = std::make_shared<PendingTransactionList>();
    std::deque<PurchaseQueueItem> _purchasingQueue;
    std::string _exchangeProcessId;
    bool _isProcessing = false;
    std::vector<std::pair<int, PurchaseComplete>> _onPurchaseComplete;
    int _nextToken = 0;
    engine::Event<int32_t, const std::string&> _onPurchaseFailed;
    // Lets an exchange that reports late tell that this store front is gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace framework::modules::store
