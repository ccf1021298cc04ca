#include "framework/modules/purchasing/BasePurchaser.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/SaveBatch.h"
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

bool BasePurchaser::SavePending() {
    auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default");
    return !storage || PurchasingExtensions::Save(*this, *storage);
}

bool BasePurchaser::AnswersHead(const PurchasedProduct& purchased) const {
    if (!_headStarted || _purchasingQueue.empty()) {
        return false;
    }
    const std::string& headId = _purchasingQueue.front();
    auto head = _productDatabase ? _productDatabase->GetRecord(headId) : nullptr;
    // Without a table entry the purchaser knows no other store id for the head than its own id.
    return head ? head->GetStoreId() == purchased.productId : headId == purchased.productId;
}

void BasePurchaser::SetGrantedTransactions(std::shared_ptr<std::vector<std::string>> granted) {
    if (granted) {
        _grantedTransactions = std::move(granted);
    }
}

bool BasePurchaser::WasGranted(const PurchasedProduct& purchased) const {
    return !purchased.transactionId.empty() &&
           std::find(_grantedTransactions->begin(), _grantedTransactions->end(), purchased.transactionId) !=
               _grantedTransactions->end();
}

void BasePurchaser::RememberGranted(const PurchasedProduct& purchased) {
    if (purchased.transactionId.empty() || WasGranted(purchased)) {
        return;
    }
    _grantedTransactions->push_back(purchased.transactionId);
    if (_grantedTransactions->size() > GrantedTransactionsKept) {
        _grantedTransactions->erase(_grantedTransactions->begin());
    }
}

bool BasePurchaser::Offer(const std::shared_ptr<PurchasedProduct>& purchased) {
    bool taken = false;
    for (auto& listener : Listeners()) {
        taken = listener->OnPurchaseSuccess(purchased) || taken; // every listener is asked
    }
    if (taken) {
        RememberGranted(*purchased);
    }
    return taken;
}

bool BasePurchaser::DropPending(const std::string& transactionId) {
    if (transactionId.empty()) {
        return false;
    }
    return std::erase_if(*_pendingPurchased, [&](const auto& pending) {
               return pending && pending->transactionId == transactionId;
           }) > 0;
}

void BasePurchaser::CheckForPendingPurchased() {
    auto pending = *_pendingPurchased;
    if (pending.empty()) {
        return;
    }
    // What listeners grant and the purchase leaving the list are saved as one step.
    core::SaveBatch batch(core::ServiceLocator::Get<core::IPersistentStorage>("default"));
    bool changed = false;
    for (const auto& purchase : pending) {
        if (WasGranted(*purchase) || Offer(purchase)) {
            auto it = std::find(_pendingPurchased->begin(), _pendingPurchased->end(), purchase);
            if (it != _pendingPurchased->end()) {
                _pendingPurchased->erase(it);
                changed = true;
            }
        }
    }
    bool saved = !changed || SavePending();
    if (!batch.End() || !saved) {
        engine::Log::Error("Pending purchases that were granted could not be saved as granted");
    }
}

void BasePurchaser::ProcessPurchaseFailed(const std::string& productId, PurchaseFailedReason reason,
                                          const std::shared_ptr<PurchasedProduct>& purchased) {
    if (purchased && purchased->id.empty()) {
        purchased->id = productId; // the failure is of the product that was asked for
    }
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

bool BasePurchaser::HandlePurchased(const std::shared_ptr<PurchasedProduct>& purchased) {
    // Only the answer for the purchase in flight ends it: a delivery of another product (one left
    // over from an earlier run) must not start the next request while this one is still open.
    const bool answersHead = AnswersHead(*purchased);
    auto requested =
        std::find(_requestPurchaseItem.begin(), _requestPurchaseItem.end(), purchased->productId);
    if (requested != _requestPurchaseItem.end()) {
        _requestPurchaseItem.erase(requested);
        purchased->status = PurchaseStatus::Purchased;
    } else {
        purchased->status = PurchaseStatus::Restored;
    }
    if (answersHead) {
        // The answer is the product that was asked for, even when its store id also maps to
        // another table product, so whoever waits for that product hears it.
        purchased->id = _purchasingQueue.front();
    }
    bool kept = true;
    if (WasGranted(*purchased)) {
        // Granted and saved already; the store did not hear so before the app stopped.
        engine::Log::Warning("Purchase " + purchased->transactionId +
                             " was granted before; not granted again");
    } else {
        // What a listener grants, and the purchase being granted or pending, are saved as one
        // step: a crash leaves either all of it or nothing, and the store then delivers it again.
        core::SaveBatch batch(core::ServiceLocator::Get<core::IPersistentStorage>("default"));
        // A store that was not answered delivers a purchase again, and it may be pending from
        // then already: this delivery stands in for that entry, so it is granted only once.
        bool wasPending = DropPending(purchased->transactionId);
        bool taken = Offer(purchased);
        if (!taken) {
            _pendingPurchased->push_back(purchased);
        }
        bool saved = (!taken || wasPending || !purchased->transactionId.empty()) ? SavePending() : true;
        kept = batch.End() && saved;
        if (!kept) {
            // Not kept anywhere but in memory: the store is to keep it and deliver it again.
            if (!taken) {
                auto it = std::find(_pendingPurchased->begin(), _pendingPurchased->end(), purchased);
                if (it != _pendingPurchased->end()) {
                    _pendingPurchased->erase(it);
                }
            }
            engine::Log::Error(
                "Purchase of " + purchased->productId +
                (taken ? " was granted but could not be saved" : " could not be saved as pending") +
                "; the store keeps it");
        }
    }
    if (answersHead) {
        PopHead();
        ContinueNextFrame();
    }
    return kept;
}

} // namespace framework::modules::purchasing
