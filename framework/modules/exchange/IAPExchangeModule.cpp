/*
 * Turns a real-money fee into a store purchase and holds the chain at this step until the answer
 * comes. Process notes the product and parameters, registers with the shared dispatcher and asks
 * for the purchase; the dispatcher then calls OnPurchaseSuccess or OnPurchaseFailed, which end the
 * step. Any other passing value goes through untouched.
 */
#include "framework/modules/exchange/IAPExchangeModule.h"

#include "framework/modules/exchange/IAPExchangeFee.h"
#include "framework/modules/exchange/IAPPurchaseDispatcher.h"

namespace framework::modules::exchange {

IAPExchangeModule::~IAPExchangeModule() {
    // The dispatcher keeps a raw pointer to this module, so it must be dropped before the module
    // is gone.
    StopWaiting();
}

void IAPExchangeModule::StopWaiting() {
    _waiting = false;
    if (_dispatcher) {
        _dispatcher->Forget(this);
    }
}

void IAPExchangeModule::Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                                const ExchangeValue& passingParams,
                                const ExchangeCustomParams& customParams) {
    auto fee = std::dynamic_pointer_cast<IAPExchangeFee>(passingParams);
    if (!fee) {
        PassThrough(passingParams, customParams);
        return;
    }
    if (!_purchaser) {
        Fail(ExchangeErrorType::IAPError,
             purchasing::ToString(purchasing::PurchaseFailedReason::PurchasingUnavailable), nullptr,
             customParams);
        return;
    }
    _customParams = customParams;
    _iapId = fee->iapId;
    _waiting = true;
    if (!_dispatcher) {
        _dispatcher = IAPPurchaseDispatcher::For(_purchaser);
    }
    // Registration precedes the request, because an answer given inside PurchaseProduct must
    // already find this step waiting.
    _dispatcher->Wait(this);
    _purchaser->AddListener(_dispatcher);
    _purchaser->PurchaseProduct(_iapId); // a failure found at once is reported inside this call
}

bool IAPExchangeModule::OnPurchaseSuccess(const std::shared_ptr<purchasing::PurchasedProduct>& purchased) {
    if (!_waiting || !purchased || purchased->id != _iapId) {
        return false;
    }
    StopWaiting();
    // Moved out first, so a Process started from a completion handler would not have its new
    // parameters wiped.
    auto customParams = std::move(_customParams);
    _customParams.reset();
    Complete(purchased, customParams);
    return true;
}

void IAPExchangeModule::OnPurchaseFailed(const std::shared_ptr<purchasing::PurchasedProduct>& purchased,
                                         purchasing::PurchaseFailedReason reason) {
    // A failure with no product or an empty id counts as this step's own.
    if (!_waiting || (purchased && !purchased->id.empty() && purchased->id != _iapId)) {
        return;
    }
    StopWaiting();
    auto customParams = std::move(_customParams);
    _customParams.reset();
    Fail(ExchangeErrorType::IAPError, purchasing::ToString(reason), nullptr, customParams);
}

} // namespace framework::modules::exchange
