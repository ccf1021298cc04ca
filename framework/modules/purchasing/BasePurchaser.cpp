#include "framework/modules/purchasing/BasePurchaser.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/purchasing/PurchasingExtensions.h"

namespace framework::modules::purchasing {
namespace {

engine::Routine NextFrameThen(std::weak_ptr<int> lifetime, BasePurchaser* purchaser,
                              std::function<void(BasePurchaser*)> action) {
    co_await engine::NextFrame();
    if (lifetime.lock()) {
        action(purchaser);
    }
}

} // namespace

BasePurchaser::BasePurchaser() = default;

BasePurchaser::~BasePurchaser() = default;

void BasePurchaser::PurchaseProduct(const std::string& productId) {
    _purchasingQueue.push_back(productId);
    if (_purchasingQueue.size() == 1) {
        StartHead();
    }
}

void BasePurchaser::StartHead() {
    if (_purchasingQueue.empty() || _headStarted) {
        return;
    }
    _headStarted = true;
    std::string head = _purchasingQueue.front(); // the purchase may end, and the queue change, inside
    PurchaseQueuedProduct(head);
}

void BasePurchaser::PopHead() {
    if (!_purchasingQueue.empty()) {
        _purchasingQueue.pop_front();
        _headStarted = false;
    }
}

void BasePurchaser::ContinueNextFrame() {
    core::FrameEventRunner* runner = core::FrameEventRunner::Instance();
    if (!runner) {
        return;
    }
    runner->StartRoutine(NextFrameThen(_lifetime, this, [](BasePurchaser* self) { self->StartHead(); }));
}

void BasePurchaser::AddPurchaseModule(std::type_index type, std::shared_ptr<IPurchaseModule> module) {
    _modules[type] = std::move(module);
}

std::shared_ptr<IPurchaseModule> BasePurchaser::GetPurchaseModule(std::type_index type) const {
    auto it = _modules.find(type);
    return it == _modules.end() ? nullptr : it->second;
}

void BasePurchaser::SetProductDatabase(std::shared_ptr<IProductDatabase> database) {
    _productDatabase = std::move(database);
}

void BasePurchaser::AddListener(const std::shared_ptr<IPurchaseListener>& listener) {
    if (!listener) {
        return;
    }
    std::erase_if(_listener, [](const auto& held) { return held.expired(); });
    bool present = std::any_of(_listener.begin(), _listener.end(),
                               [&](const auto& held) { return held.lock() == listener; });
    if (!present) {
        _listener.push_back(listener);
    }
}

void BasePurchaser::RemoveListener(const std::shared_ptr<IPurchaseListener>& listener) {
    auto it = std::find_if(_listener.begin(), _listener.end(),
                           [&](const auto& held) { return held.lock() == listener; });
    if (it != _listener.end()) {
        _listener.erase(it);
    }
}

std::vector<std::shared_ptr<IPurchaseListener>> BasePurchaser::Listeners() {
    std::vector<std::shared_ptr<IPurchaseListener>> live;
    live.reserve(_listener.size());
    for (const auto& held : _listener) {
        if (auto listener = held.lock()) {
            live.push_back(std::move(listener));
        }
    }
    return live;
}

void BasePurchaser::NotifyInitialized(const PurchasedProductList& products) {
    for (auto& listener : Listeners()) {
        listener->OnInitialized(products);
    }
}

void BasePurchaser::NotifyInitializeFailed(InitPurchaseResult result) {
    for (auto& listener : Listeners()) {
        listener->OnInitializeFailed(result);
    }
}

void BasePurchaser::SetPendingPurchased(std::shared_ptr<PurchasedProductList> pendings) {
    if (pendings) {
        _pendingPurchased = std::move(pendings);
    }
}

void BasePurchaser::SavePending() {
    if (auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default")) {
        PurchasingExtensions::Save(*this, *storage);
    }
}

void BasePurchaser::CheckForPendingPurchased() {
    auto pending = *_pendingPurchased;
    bool changed = false;
    for (const auto& purchase : pending) {
        bool taken = false;
        for (auto& listener : Listeners()) {
            taken = listener->OnPurchaseSuccess(purchase) || taken; // every listener is asked
        }
        if (taken) {
            auto it = std::find(_pendingPurchased->begin(), _pendingPurchased->end(), purchase);
            if (it != _pendingPurchased->end()) {
                _pendingPurchased->erase(it);
                changed = true;
            }
        }
    }
    if (changed) {
        SavePending();
    }
}

void BasePurchaser::ProcessPurchaseFailed(const std::string& productId, PurchaseFailedReason reason,
                                          const std::shared_ptr<PurchasedProduct>& purchased) {
    for (auto& listener : Listeners()) {
        listener->OnPurchaseFailed(purchased, reason);
    }
    auto it = std::find(_purchasingQueue.begin(), _purchasingQueue.end(), productId);
    if (it != _purchasingQueue.end()) {
        if (it == _purchasingQueue.begin()) {
            PopHead();
        } else {
            _purchasingQueue.erase(it);
        }
    }
    ContinueNextFrame();
}

void BasePurchaser::HandlePurchased(const std::shared_ptr<PurchasedProduct>& purchased) {
    auto requested =
        std::find(_requestPurchaseItem.begin(), _requestPurchaseItem.end(), purchased->productId);
    if (requested != _requestPurchaseItem.end()) {
        _requestPurchaseItem.erase(requested);
        purchased->status = PurchaseStatus::Purchased;
    } else {
        purchased->status = PurchaseStatus::Restored;
    }
    bool taken = false;
    for (auto& listener : Listeners()) {
        taken = listener->OnPurchaseSuccess(purchased) || taken;
    }
    if (!taken) {
        _pendingPurchased->push_back(purchased);
        SavePending();
    }
    PopHead();
    ContinueNextFrame();
}

} // namespace framework::modules::purchasing
