#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "framework/modules/purchasing/IPurchaser.h"

namespace framework::modules::purchasing {

// The queue, pending list, listener fan-out and modules every purchaser shares.
//
// The pending list is written to the profile (through the registered IPersistentStorage)
// whenever it changes, so a bought product that no listener took survives the app's exit. A
// delivered purchase is settled in one save batch with whatever its taker saved: a store is
// answered complete only once that step is saved, and a purchase remembered as granted is not
// offered again when the store delivers it a second time.
class BasePurchaser : public IPurchaser {
public:
    BasePurchaser();
    ~BasePurchaser() override;

    std::shared_ptr<PurchasedProductList> PendingPurchased() const override { return _pendingPurchased; }
    void Initialize() override = 0;
    void PurchaseProduct(const std::string& productId) override;
    void AddPurchaseModule(std::type_index type, std::shared_ptr<IPurchaseModule> module) override;
    std::shared_ptr<IPurchaseModule> GetPurchaseModule(std::type_index type) const override;
    void SetProductDatabase(std::shared_ptr<IProductDatabase> database) override;
    void AddListener(const std::shared_ptr<IPurchaseListener>& listener) override;
    void RemoveListener(const std::shared_ptr<IPurchaseListener>& listener) override;
    void ClearListener() override { _listener.clear(); }
    void SetPendingPurchased(std::shared_ptr<PurchasedProductList> pendings) override;
    void CheckForPendingPurchased() override;

    using IPurchaser::AddPurchaseModule;
    using IPurchaser::GetPurchaseModule;

    // The ids waiting to be bought; the first is the purchase in flight.
    const std::deque<std::string>& PurchasingQueue() const { return _purchasingQueue; }

    // Store transaction ids of the latest purchases a listener took (saved with the pending list).
    static constexpr size_t GrantedTransactionsKept = 64;
    std::shared_ptr<std::vector<std::string>> GrantedTransactions() const { return _grantedTransactions; }
    // Uses the given list object itself; none is ignored.
    void SetGrantedTransactions(std::shared_ptr<std::vector<std::string>> granted);

protected:
    // Starts buying the table id; called only for the head of the queue, once per queue entry.
    virtual void PurchaseQueuedProduct(const std::string& productId) = 0;
    // Tells every listener, drops the first queue entry equal to productId and goes on with the
    // queue a frame later.
    virtual void ProcessPurchaseFailed(const std::string& productId, PurchaseFailedReason reason,
                                       const std::shared_ptr<PurchasedProduct>& purchased = nullptr);

    // A bought product: decides its status, offers it to every listener and keeps it pending when
    // nobody took it; when it answers the purchase in flight, ends that one and goes on with the
    // queue a frame later. False when it is kept nowhere (the pending list could not be saved).
    bool HandlePurchased(const std::shared_ptr<PurchasedProduct>& purchased);
    // The live listeners, copied, so a listener may add or remove listeners while it is told.
    std::vector<std::shared_ptr<IPurchaseListener>> Listeners();
    void NotifyInitialized(const PurchasedProductList& products);
    void NotifyInitializeFailed(InitPurchaseResult result);

    std::shared_ptr<IProductDatabase> _productDatabase;
    // Store ids asked for in this run; a delivery of one of them counts as Purchased.
    std::vector<std::string> _requestPurchaseItem;

private:
    void StartHead();
    void PopHead();
    void ContinueNextFrame();
    // False when the registered storage could not save the pending list (true without a storage).
    bool SavePending();
    // Asks every listener; true when one took it, which is then remembered as granted.
    bool Offer(const std::shared_ptr<PurchasedProduct>& purchased);
    bool WasGranted(const PurchasedProduct& purchased) const;
    // Removes the pending entries of that store transaction; false when there was none.
    bool DropPending(const std::string& transactionId);
    void RememberGranted(const PurchasedProduct& purchased);
    // Whether a bought product is the answer for the head, whose purchase has started.
    bool AnswersHead(const PurchasedProduct& purchased) const;

    std::vector<std::weak_ptr<IPurchaseListener>> _listener;
    std::unordered_map<std::type_index, std::shared_ptr<IPurchaseModule>> _modules;
    std::shared_ptr<PurchasedProductList> _pendingPurchased = std::make_shared<PurchasedProductList>();
    std::shared_ptr<std::vector<std::string>> _grantedTransactions =
        std::make_shared<std::vector<std::string>>();
    std::deque<std::string> _purchasingQueue;
    // Set while the head's purchase runs, so the next-frame continuation and a new request cannot
    // both start it.
    bool _headStarted = false;
    // Lets a continuation scheduled on the frame runner tell that this purchaser is gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace framework::modules::purchasing
