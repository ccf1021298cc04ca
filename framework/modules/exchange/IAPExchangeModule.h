#pragma once

#include <memory>
#include <string>

#include "framework/modules/exchange/ExchangeModule.h"
#include "framework/modules/purchasing/IPurchaser.h"

namespace framework::modules::exchange {

class IAPPurchaseDispatcher;

// Pays a real-money fee: buys the fee's product through the purchase service and waits for it.
// A purchase completes only the exchange that asked for that product, and one purchase completes
// one exchange, whichever chain it runs in.
class IAPExchangeModule : public ExchangeModule, public purchasing::IPurchaseListener {
public:
    explicit IAPExchangeModule(purchasing::IPurchaser* purchaser) : _purchaser(purchaser) {}
    ~IAPExchangeModule() override;

    void Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                 const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) override;

    void OnInitialized(const purchasing::PurchasedProductList& productMeta) override {}
    void OnInitializeFailed(purchasing::InitPurchaseResult result) override {}
    // True, and the step completes with the purchase record, when the step waits for this product.
    bool OnPurchaseSuccess(const std::shared_ptr<purchasing::PurchasedProduct>& purchased) override;
    // Fails the waiting step with the reason's name, unless the failure is for another product.
    void OnPurchaseFailed(const std::shared_ptr<purchasing::PurchasedProduct>& purchased,
                          purchasing::PurchaseFailedReason reason) override;
    void OnRestored(bool isSuccess) override {}

    bool IsWaiting() const { return _waiting; }
    const std::string& WaitingFor() const { return _iapId; }

private:
    void StopWaiting();

    purchasing::IPurchaser* _purchaser;
    ExchangeCustomParams _customParams;
    std::string _iapId;
    bool _waiting = false;
    std::shared_ptr<IAPPurchaseDispatcher> _dispatcher;
};

} // namespace framework::modules::exchange
