#include "framework/modules/exchange/IAPPurchaseDispatcher.h"

#include <algorithm>

#include "framework/modules/exchange/IAPExchangeModule.h"
#include "framework/modules/exchange/SharedPerService.h"

namespace framework::modules::exchange {

std::shared_ptr<IAPPurchaseDispatcher> IAPPurchaseDispatcher::For(purchasing::IPurchaser* purchaser) {
    return SharedPerService<IAPPurchaseDispatcher>(purchaser);
}

void IAPPurchaseDispatcher::Wait(IAPExchangeModule* module) {
    if (std::find(_waiting.begin(), _waiting.end(), module) == _waiting.end()) {
        _waiting.push_back(module);
    }
}

void IAPPurchaseDispatcher::Forget(IAPExchangeModule* module) {
    std::erase(_waiting, module);
}

IAPExchangeModule* IAPPurchaseDispatcher::FirstWaitingFor(const std::string& productId) const {
    for (IAPExchangeModule* module : _waiting) {
        if (module->WaitingFor() == productId) {
            return module;
        }
    }
    return nullptr;
}

bool IAPPurchaseDispatcher::OnPurchaseSuccess(
    const std::shared_ptr<purchasing::PurchasedProduct>& purchased) {
    if (!purchased || purchased->id.empty()) {
        return false; // a product the table does not know pays for no exchange
    }
    // A step waits for the answer to its own request; a purchase the store delivers unasked (left
    // over from an earlier run) stays pending, or the step's own purchase would be charged too.
    if (purchased->status != purchasing::PurchaseStatus::Purchased) {
        return false;
    }
    IAPExchangeModule* module = FirstWaitingFor(purchased->id);
    return module && module->OnPurchaseSuccess(purchased);
}

void IAPPurchaseDispatcher::OnPurchaseFailed(const std::shared_ptr<purchasing::PurchasedProduct>& purchased,
                                             purchasing::PurchaseFailedReason reason) {
    IAPExchangeModule* module = nullptr;
    if (purchased && !purchased->id.empty()) {
        module = FirstWaitingFor(purchased->id);
    } else if (!_waiting.empty()) {
        module = _waiting.front();
    }
    if (module) {
        module->OnPurchaseFailed(purchased, reason);
    }
}

} // namespace framework::modules::exchange
