#include "framework/modules/exchange/IAPPurchaseDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "framework/modules/exchange/IAPExchangeModule.h"

namespace framework::modules::exchange {

std::shared_ptr<IAPPurchaseDispatcher> IAPPurchaseDispatcher::For(purchasing::IPurchaser* purchaser) {
    static std::unordered_map<purchasing::IPurchaser*, std::weak_ptr<IAPPurchaseDispatcher>> dispatchers;
    std::erase_if(dispatchers, [](const auto& entry) { return entry.second.expired(); });
    auto& slot = dispatchers[purchaser];
    auto dispatcher = slot.lock();
    if (!dispatcher) {
        dispatcher = std::make_shared<IAPPurchaseDispatcher>();
        slot = dispatcher;
    }
    return dispatcher;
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
