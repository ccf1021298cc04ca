/*
 * Plays the part of a store by listing the product table as its catalogue and answering purchases
 * from a timer. Initialize has to succeed once before a purchase can. The base class hands over
 * one queue head at a time; the delayed answer then goes to HandlePurchased or
 * ProcessPurchaseFailed, which tell the listeners and move the queue on.
 */
#include "framework/modules/purchasing/DummyPurchaser.h"

#include "engine/core/Routine.h"
#include "framework/core/FrameEventRunner.h"

namespace framework::modules::purchasing {
namespace {

// The answer captures a raw purchaser pointer, so it runs only if the weak lifetime token can
// still be locked after the wait.
engine::Routine AfterDelay(std::weak_ptr<int> lifetime, std::function<void()> answer) {
    co_await engine::WaitForSeconds(DummyPurchaser::AnswerDelaySeconds);
    if (lifetime.lock()) {
        answer();
    }
}

} // namespace

DummyPurchaser::DummyPurchaser() {
    _requestPurchaseItem.reserve(5);
}

DummyPurchaser::DummyPurchaser(std::shared_ptr<IProductDatabase> database) : DummyPurchaser() {
    SetProductDatabase(std::move(database));
}

std::shared_ptr<PurchasedProduct> DummyPurchaser::CatalogueEntry(const Product& product) const {
    auto entry = std::make_shared<PurchasedProduct>();
    entry->productId = product.GetStoreId();
    entry->metadata.localizedTitle = product.Name();
    entry->metadata.localizedDescription = product.description;
    entry->metadata.localizedPriceString = product.price;
    return entry;
}

void DummyPurchaser::Initialize() {
    // A failed call leaves the flag unset, so Initialize can be repeated once a database is set.
    // Later calls announce the catalogue again.
    if (!_hasInitialize) {
        if (!_productDatabase) {
            NotifyInitializeFailed(InitPurchaseResult::NoProductsAvailable);
            return;
        }
        _hasInitialize = true;
    }
    PurchasedProductList catalogue;
    if (_productDatabase) {
        for (auto& [id, product] : _productDatabase->Records()) {
            if (product) {
                catalogue.push_back(CatalogueEntry(*product));
            }
        }
    }
    NotifyInitialized(catalogue);
}

void DummyPurchaser::PurchaseQueuedProduct(const std::string& productId) {
    if (!_hasInitialize) {
        ProcessPurchaseFailed(productId, PurchaseFailedReason::PurchasingUnavailable);
        return;
    }
    if (!_productDatabase) {
        ProcessPurchaseFailed(productId, PurchaseFailedReason::ProductUnavailable);
        return;
    }
    auto product = _productDatabase->GetRecord(productId);
    if (!product) {
        ProcessPurchaseFailed(productId, PurchaseFailedReason::ProductUnavailable);
        return;
    }
    auto record = CatalogueEntry(*product);
    // The bought record names the table product it was bought as, so a listener can tell which
    // of its requests this answer belongs to.
    record->id = product->Id();
    // Recorded before the answer arrives, so HandlePurchased finds the store id and marks the
    // purchase Purchased instead of Restored.
    _requestPurchaseItem.push_back(record->productId);
    core::FrameEventRunner* runner = core::FrameEventRunner::Instance();
    if (!runner) {
        return;
    }
    runner->StartRoutine(AfterDelay(_lifetime, [this, record] {
        auto copy = std::make_shared<PurchasedProduct>(*record);
        // Read when the answer fires, so a change made during the wait still decides the outcome.
        if (simulateFailedPurchase) {
            // The queue holds table ids, while the record's productId is a store id, so the head
            // is what ProcessPurchaseFailed can match.
            std::string head = PurchasingQueue().empty() ? "" : PurchasingQueue().front();
            ProcessPurchaseFailed(head, simulateFailedReason, copy);
        } else {
            HandlePurchased(copy);
        }
    }));
}

} // namespace framework::modules::purchasing
