/*
 * Plays the part of a purchase platform from data: starts, purchases and deliveries are answered
 * by lambdas that run on a later tick. Initialize comes first, since it stores the listener and
 * its answer builds the controller through which the app buys. A purchase goes from the controller
 * to Purchase and on to Deliver, which hands it to the listener and then counts it as completed or
 * keeps it in _pending for the next start. The lambdas hold the store by raw pointer and check
 * _lifetime before using it.
 */
#include "engine/services/SimulatedStore.h"

#include <algorithm>

#include "engine/core/Task.h"

namespace engine::services {
namespace {

// Taking the function by value lets the coroutine own it across the wait. A delay of zero still
// waits a tick, so the listener is not called from inside the request.
engine::Task<> AnswerLater(double seconds, std::function<void()> answer) {
    if (seconds > 0) {
        co_await engine::Delay(seconds);
    } else {
        co_await engine::NextTick();
    }
    answer();
}

PurchaseFailureReason ReasonFrom(int value) {
    // Numbers outside the enum become Unknown: 4 gives UserCancelled, 9 gives Unknown.
    if (value < 0 || value > static_cast<int>(PurchaseFailureReason::Unknown)) {
        return PurchaseFailureReason::Unknown;
    }
    return static_cast<PurchaseFailureReason>(value);
}

} // namespace

// One object serves as both the controller and the extension handle. The app may hold it longer
// than the store lives, so _store is used only after _alive has been checked; the catalogue is its
// own and stays readable.
class SimulatedStore::Controller : public IStoreController, public IExtensionProvider {
public:
    Controller(SimulatedStore* store, std::weak_ptr<int> alive,
               std::vector<std::shared_ptr<StoreProduct>> catalogue)
        : _store(store), _alive(std::move(alive)), _catalogue(std::move(catalogue)) {}

    std::vector<std::shared_ptr<StoreProduct>> AllProducts() const override { return _catalogue; }
    std::shared_ptr<StoreProduct> WithId(const std::string& storeSpecificId) const override {
        for (const auto& product : _catalogue) {
            if (product->storeSpecificId == storeSpecificId) {
                return product;
            }
        }
        return nullptr;
    }
    void InitiatePurchase(const std::shared_ptr<StoreProduct>& product) override {
        // When the store is gone the request is dropped and the listener hears nothing.
        if (_alive.lock()) {
            _store->Purchase(product);
        }
    }

private:
    SimulatedStore* _store;
    std::weak_ptr<int> _alive;
    std::vector<std::shared_ptr<StoreProduct>> _catalogue;
};

void SimulatedStoreProduct::Reflect(engine::Visitor& visitor) {
    visitor.Field("storeId", storeId);
    visitor.Field("title", title);
    visitor.Field("description", description);
    visitor.Field("price", price);
    visitor.Field("priceString", priceString);
    visitor.Field("currencyCode", currencyCode);
    visitor.Field("availableToPurchase", availableToPurchase);
    visitor.Field("failPurchaseReason", failPurchaseReason);
}

void SimulatedStore::Reflect(engine::Visitor& visitor) {
    engine::Asset::Reflect(visitor);
    visitor.Field("products", products);
    visitor.Field("initializeFailure", initializeFailure);
    visitor.Field("initializeFailureMessage", initializeFailureMessage);
    visitor.Field("answerDelaySeconds", answerDelaySeconds);
}

// The pointer leads into products and is valid until that vector changes, so the delayed answers
// look the product up again when they run. With duplicate ids the first one wins.
const SimulatedStoreProduct* SimulatedStore::Find(const std::string& storeId) const {
    for (const auto& product : products) {
        if (product.storeId == storeId) {
            return &product;
        }
    }
    return nullptr;
}

void SimulatedStore::Answer(std::function<void()> answer) {
    AnswerLater(answerDelaySeconds, std::move(answer));
}

void SimulatedStore::Initialize(std::weak_ptr<IStoreListener> listener,
                                std::vector<ProductDefinition> definitions) {
    ++_initializeCount;
    // Replaced at once, so a purchase still waiting from an earlier start is answered to the new
    // listener.
    _listener = listener;
    // Captured weakly on purpose: a shared pointer in the lambda would keep _lifetime alive and
    // make the check pass after the store is destroyed.
    std::weak_ptr<int> alive = _lifetime;
    SimulatedStore* store = this;
    Answer([store, alive, listener, definitions] {
        auto target = listener.lock();
        if (!alive.lock() || !target) {
            return;
        }
        if (store->initializeFailure >= 0) {
            // Values past the last reason are capped, so 5 is reported as AppNotKnown (2).
            int reason = std::min(store->initializeFailure,
                                  static_cast<int>(InitializationFailureReason::AppNotKnown));
            target->OnInitializeFailed(static_cast<InitializationFailureReason>(reason),
                                       store->initializeFailureMessage);
            return;
        }
        // The catalogue holds the products the app defined that this store knows, in the app's order.
        std::vector<std::shared_ptr<StoreProduct>> catalogue;
        for (const auto& definition : definitions) {
            const SimulatedStoreProduct* known = store->Find(definition.storeSpecificId);
            if (!known) {
                continue;
            }
            // The details are copied from the data at the start, so later edits of products do not
            // show in this catalogue. The type is the app's own, as the data has none.
            auto product = std::make_shared<StoreProduct>();
            product->storeSpecificId = known->storeId;
            product->type = definition.type;
            product->availableToPurchase = known->availableToPurchase;
            product->metadata.isoCurrencyCode = known->currencyCode;
            product->metadata.localizedTitle = known->title;
            product->metadata.localizedPrice = known->price;
            product->metadata.localizedPriceString = known->priceString;
            product->metadata.localizedDescription = known->description;
            catalogue.push_back(std::move(product));
        }
        store->_controller = std::make_shared<Controller>(store, alive, std::move(catalogue));
        // Called before any pending purchase is delivered, so the listener has its controller by
        // the time ProcessPurchase runs.
        target->OnInitialized(store->_controller, store->_controller);
        // Transactions left pending are offered again once the store runs.
        auto pending = std::move(store->_pending);
        // The list is moved out first because Deliver may append to _pending while the loop runs.
        // A purchase answered as Pending again waits there for the following start.
        store->_pending.clear();
        for (auto& purchase : pending) {
            store->Deliver(std::move(purchase));
        }
    });
}

std::shared_ptr<StoreProduct> SimulatedStore::Purchased(const StoreProduct& product) {
    // A copy, so the catalogue's product stays without a receipt and each purchase has its own id,
    // from "simulated-1" upwards.
    auto purchase = std::make_shared<StoreProduct>(product);
    purchase->transactionId = "simulated-" + std::to_string(_nextTransaction++);
    purchase->receipt = "{\"Store\":\"Simulated\",\"TransactionID\":\"" + purchase->transactionId + "\"}";
    return purchase;
}

void SimulatedStore::Deliver(std::shared_ptr<StoreProduct> purchase) {
    auto target = _listener.lock();
    // Without a listener the purchase is kept as if it had been answered Pending, so it is not
    // lost.
    if (!target) {
        _pending.push_back(std::move(purchase));
        return;
    }
    // The event shares the pointer, which leaves purchase free to be moved into _pending below.
    PurchaseEvent event{purchase};
    if (target->ProcessPurchase(event) == PurchaseProcessingResult::Complete) {
        ++_completed;
    } else {
        _pending.push_back(std::move(purchase));
    }
}

void SimulatedStore::Purchase(std::shared_ptr<StoreProduct> product) {
    if (!product) {
        return;
    }
    // Recorded before the checks, so purchases that are refused or fail later are listed too.
    _purchaseRequests.push_back(product->storeSpecificId);
    std::weak_ptr<int> alive = _lifetime;
    SimulatedStore* store = this;
    Answer([store, alive, product] {
        if (!alive.lock()) {
            return;
        }
        auto target = store->_listener.lock();
        if (!target) {
            return;
        }
        const SimulatedStoreProduct* known = store->Find(product->storeSpecificId);
        // Both flags count: known has the data as it is now, product the state copied when the
        // store started.
        if (!known || !known->availableToPurchase || !product->availableToPurchase) {
            target->OnPurchaseFailed(product, PurchaseFailureReason::ProductUnavailable);
            return;
        }
        if (known->failPurchaseReason >= 0) {
            PurchaseFailureDescription description{product->storeSpecificId,
                                                   ReasonFrom(known->failPurchaseReason),
                                                   "Simulated purchase failure"};
            // Configured failures arrive through the overload with a description, unavailable
            // products through the one with just a reason, so a listener has to handle both.
            target->OnPurchaseFailed(product, description);
            return;
        }
        store->Deliver(store->Purchased(*product));
    });
}

bool SimulatedStore::DeliverUnrequestedPurchase(const std::string& storeId) {
    // The controller appears once the answer to a successful start has run, and it stays through a
    // later start that fails.
    if (!_controller) {
        return false;
    }
    auto product = _controller->WithId(storeId);
    if (!product) {
        return false;
    }
    std::weak_ptr<int> alive = _lifetime;
    SimulatedStore* store = this;
    // Made now rather than in the lambda, so the transaction number is taken at the call; a
    // requested purchase gets its number when its answer runs.
    auto purchase = Purchased(*product);
    Answer([store, alive, purchase] {
        if (alive.lock()) {
            store->Deliver(purchase);
        }
    });
    return true;
}

} // namespace engine::services
