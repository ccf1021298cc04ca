#pragma once

#include <memory>
#include <vector>

#include "framework/modules/purchasing/IPurchaser.h"

namespace framework::modules::exchange {

class IAPExchangeModule;

// The one listener of a purchase service on behalf of every waiting real-money step, of any
// chain: each purchase answer reaches exactly one step, the earliest one waiting for that product
// (a failure that names no product goes to the earliest waiting step, whose request the service
// runs first). Purchases delivered without a request of this run are left to other listeners.
class IAPPurchaseDispatcher : public purchasing::IPurchaseListener {
public:
    // The dispatcher of that purchase service, made on first use.
    static std::shared_ptr<IAPPurchaseDispatcher> For(purchasing::IPurchaser* purchaser);

    // The service it listens to adds it as a listener; it needs nothing of it itself.
    explicit IAPPurchaseDispatcher(purchasing::IPurchaser* purchaser = nullptr) {}

    void Wait(IAPExchangeModule* module);
    void Forget(IAPExchangeModule* module);

    void OnInitialized(const purchasing::PurchasedProductList& productMeta) override {}
    void OnInitializeFailed(purchasing::InitPurchaseResult result) override {}
    bool OnPurchaseSuccess(const std::shared_ptr<purchasing::PurchasedProduct>& purchased) override;
    void OnPurchaseFailed(const std::shared_ptr<purchasing::PurchasedProduct>& purchased,
                          purchasing::PurchaseFailedReason reason) override;
    void OnRestored(bool isSuccess) override {}

private:
    IAPExchangeModule* FirstWaitingFor(const std::string& productId) const;

    std::vector<IAPExchangeModule*> _waiting; // in request order
};

} // namespace framework::modules::exchange
