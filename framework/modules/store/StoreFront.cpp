/*
 * Runs store purchases one after another and makes sure their results reach the owner. A purchase
 * is queued, goes through the exchange, and its result is added to the pending list and saved
 * before the subscribers are offered the whole list. Once they accept, the list is cleared, saved
 * again, and the next purchase starts. A failure drops the whole queue. The inventory must be set
 * before Configuration, which otherwise stocks nothing, and the exchange process id before the
 * first purchase.
 */
#include "framework/modules/store/StoreFront.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/SaveBatch.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/exchange/IExchangeManager.h"
#include "framework/modules/inventory/InventoryExtensions.h"
#include "framework/modules/store/StoreFrontExtensions.h"

namespace framework::modules::store {

int StoreFront::SubscribePurchaseComplete(PurchaseComplete handler) {
    int token = ++_nextToken;
    _onPurchaseComplete.emplace_back(token, std::move(handler));
    return token;
}

void StoreFront::UnsubscribePurchaseComplete(int token) {
    std::erase_if(_onPurchaseComplete, [token](const auto& entry) { return entry.first == token; });
}

void StoreFront::Configuration(std::shared_ptr<StoreFrontSetting> setting,
                               std::shared_ptr<core::IVirtualItemDatabase> itemDatabase) {
    _setting = std::move(setting);
    if (!_setting || !_storeInventory) {
        return;
    }
    // The store inventory checks ids and limits against its own item table.
    for (const auto& category : _setting->storeTabItems) {
        if (!category || !category->enable) {
            continue;
        }
        for (const auto& detail : category->storeItemIds) {
            // Leaves an item already in stock alone, so if 3 of 10 are left, they stay 3.
            if (detail.checkBeforeAdd && _storeInventory->HasItem(detail.id)) {
                continue;
            }
            if (detail.isInfiniteAmount) {
                _storeInventory->UpdateItem(detail.id, 1);
                // The flag lives on the inventory entry, so UpdateItem has to create it first; the
                // entry may still be missing if the inventory refused the item.
                if (auto entry = _storeInventory->GetItemWithId(detail.id)) {
                    entry->isInfiniteQuantity = true;
                }
            } else {
                _storeInventory->UpdateItem(detail.id, detail.quantity);
            }
        }
    }
}

std::vector<std::shared_ptr<StoreCategory>> StoreFront::GetCategories() const {
    return _setting ? _setting->storeTabItems : std::vector<std::shared_ptr<StoreCategory>>{};
}

std::shared_ptr<StoreCategory> StoreFront::GetCategory(const std::string& tabName) const {
    for (const auto& category : GetCategories()) {
        if (category && category->enable && category->tabName == tabName) {
            return category;
        }
    }
    return nullptr;
}

void StoreFront::SetPendingTransactions(std::shared_ptr<PendingTransactionList> pendings) {
    if (pendings) {
        _pendingTransactions = std::move(pendings);
    }
}

void StoreFront::PurchaseStoreItem(const std::string& itemId,
                                   std::shared_ptr<inventory::IInventory> playerInventory, int32_t amount) {
    _purchasingQueue.push_back(PurchaseQueueItem{itemId, std::move(playerInventory), amount});
    // The purchase being processed stays at the front of the queue until it ends. A size of 1
    // therefore means nothing was ahead of this one; a second purchase makes it 2 and waits for
    // HandleExchangeSuccess to start it.
    if (_purchasingQueue.size() == 1) {
        PurchaseStoreItemInQueue(_purchasingQueue.front());
    }
}

void StoreFront::FailAll(int32_t errorCode, const std::string& message) {
    // The purchases still waiting get no callback of their own.
    _purchasingQueue.clear();
    // Reset before the event, with the queue already empty, so a subscriber may start a new
    // purchase from its handler.
    _isProcessing = false;
    _onPurchaseFailed.Invoke(errorCode, message);
}

void StoreFront::PurchaseStoreItemInQueue(const PurchaseQueueItem& item) {
    if (_isProcessing) {
        return;
    }
    auto* manager = core::ServiceLocator::Get<exchange::IExchangeManager>("default");
    if (_exchangeProcessId.empty() || !manager) {
        // FailAll clears the queue that item refers into, so item must not be read after this
        // call.
        FailAll(InternalErrorCode, InternalError);
        return;
    }
    // Set before the exchange starts: if a callback ran inside the call, setting it afterwards
    // would leave the store front marked as busy for good.
    _isProcessing = true;
    auto seller = std::make_shared<exchange::Seller>(_storeInventory, _storeInventory);
    auto buyer = std::make_shared<exchange::Buyer>(item.playerInventory, item.itemId, item.amount,
                                                   item.playerInventory, true);
    // The callbacks hold only a weak reference, which can no longer be locked once the store front
    // is destroyed, so they return without touching this.
    std::weak_ptr<int> alive = _lifetime;
    manager->Exchange(
        _exchangeProcessId, seller, buyer, nullptr,
        [this, alive](std::shared_ptr<exchange::IExchangeResult> result) {
            if (alive.lock()) {
                HandleExchangeSuccess(result);
            }
        },
        [this, alive](int32_t errorCode, const std::string& message) {
            if (alive.lock()) {
                HandleExchangeFailed(errorCode, message);
            }
        });
}

void StoreFront::HandleExchangeFailed(int32_t errorCode, const std::string& message) {
    FailAll(errorCode, message);
}

bool StoreFront::OfferPending() {
    if (_onPurchaseComplete.empty()) {
        return false;
    }
    auto handlers = _onPurchaseComplete; // a handler may subscribe or unsubscribe while it runs
    bool delivered = false;
    for (auto& [token, handler] : handlers) {
        // Each answer replaces the one before: true followed by false gives false, and the list is
        // kept. An empty handler counts as false.
        delivered = handler ? handler(*_pendingTransactions) : false;
    }
    return delivered;
}

bool StoreFront::SavePending() {
    auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default");
    return !storage || StoreFrontExtensions::Save(*this, *storage);
}

void StoreFront::DeliverPending() {
    // The owner's grant (and what it saves) and the clearing of the list are one saved step: a
    // crash between them would deliver the results again with nothing to tell them apart.
    core::SaveBatch batch(core::ServiceLocator::Get<core::IPersistentStorage>("default"));
    // Refused results stay in the list and are offered again with the next purchase's result or by
    // CheckForPendingTransactions.
    if (OfferPending()) {
        // Empties the shared list object itself, so whoever passed it to SetPendingTransactions
        // sees it emptied too.
        _pendingTransactions->clear();
        SavePending();
    }
    if (!batch.End()) {
        engine::Log::Error("The store front's delivery could not be saved");
    }
}

void StoreFront::HandleExchangeSuccess(const std::shared_ptr<exchange::IExchangeResult>& result) {
    auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default");
    {
        // Paid for: the sale and its result must outlive a crash in the delivery below.
        core::SaveBatch sale(storage);
        // The stock is saved only when the setting does not ask for a refresh on opening.
        if (_setting && !_setting->refreshStoreOnOpen && storage && _storeInventory) {
            inventory::InventoryExtensions::Save(*_storeInventory, *storage);
        }
        _pendingTransactions->push_back(result);
        SavePending();
        if (!sale.End()) {
            engine::Log::Error("The store front's sale could not be saved");
        }
    }
    // Runs after the sale's batch has closed, so the delivery is a separate saved step and a
    // refusal leaves the paid result in the profile.
    DeliverPending();
    // Still true during the delivery, so a purchase made by a handler only joins the queue; it is
    // started below, after the finished one is removed.
    _isProcessing = false;
    if (!_purchasingQueue.empty()) {
        _purchasingQueue.pop_front();
    }
    if (!_purchasingQueue.empty()) {
        PurchaseStoreItemInQueue(_purchasingQueue.front());
    }
}

void StoreFront::CheckForPendingTransactions() {
    // Call this once a subscriber is set; with none, the results simply stay pending.
    if (!_pendingTransactions->empty()) {
        DeliverPending();
    }
}

} // namespace framework::modules::store
