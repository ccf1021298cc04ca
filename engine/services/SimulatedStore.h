#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Type.h"
#include "engine/services/InAppPurchase.h"

namespace engine::services {

// One product as the simulated store sells it.
class SimulatedStoreProduct : public engine::Reflectable {
public:
    std::string storeId;
    std::string title;
    std::string description;
    double price = 0;
    std::string priceString;
    std::string currencyCode = "USD";
    bool availableToPurchase = true;
    // -1: purchases succeed; otherwise every purchase fails with this PurchaseFailureReason value.
    int failPurchaseReason = -1;

    void Reflect(engine::Visitor& visitor) override;
};

// A store without a platform behind it, configured from data: it knows the products listed here,
// answers a tick (or answerDelaySeconds) after each request, and fails what it is told to fail.
// Purchases the app answers as pending are delivered again at the next start.
class SimulatedStore : public engine::Asset,
                       public IStore,
                       public std::enable_shared_from_this<SimulatedStore> {
public:
    std::vector<SimulatedStoreProduct> products;
    // -1: the start succeeds; otherwise the InitializationFailureReason value it fails with.
    int initializeFailure = -1;
    std::string initializeFailureMessage;
    float answerDelaySeconds = 0;

    void Initialize(std::weak_ptr<IStoreListener> listener,
                    std::vector<ProductDefinition> definitions) override;

    // Delivers a purchase of the product that nobody asked for in this run, as a store does with a
    // transaction left unfinished by an earlier run. False when the store has not started or does
    // not sell the product.
    bool DeliverUnrequestedPurchase(const std::string& storeId);

    // What happened at the store, for whoever checks the flow.
    const std::vector<std::string>& PurchaseRequests() const { return _purchaseRequests; }
    int CompletedTransactions() const { return _completed; }
    int InitializeCount() const { return _initializeCount; }
    size_t PendingTransactionCount() const { return _pending.size(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    class Controller;

    const SimulatedStoreProduct* Find(const std::string& storeId) const;
    std::shared_ptr<StoreProduct> Purchased(const StoreProduct& product);
    void Answer(std::function<void()> answer);
    void Deliver(std::shared_ptr<StoreProduct> purchase);
    void Purchase(std::shared_ptr<StoreProduct> product);

    std::weak_ptr<IStoreListener> _listener;
    std::shared_ptr<Controller> _controller;
    std::vector<std::shared_ptr<StoreProduct>> _pending;
    std::vector<std::string> _purchaseRequests;
    int _completed = 0;
    int _initializeCount = 0;
    int _nextTransaction = 1;
    // Lets an answer scheduled for a later tick tell that the store is gone (data assets are not
    // necessarily owned in a way that shared_from_this could see).
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

MENAGERIE_TYPE(SimulatedStoreProduct, "engine::services::SimulatedStoreProduct")
MENAGERIE_TYPE(SimulatedStore, "engine::services::SimulatedStore", engine::Asset)

} // namespace engine::services
