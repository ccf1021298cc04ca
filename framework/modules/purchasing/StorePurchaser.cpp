/*
 * Connects the purchase flow of BasePurchaser to the platform store. Initialize offers the product
 * table to the store, whose answers come back through StoreListener and are turned into catalogue,
 * failure and purchase notices. A queued purchase goes out through PurchaseQueuedProduct and ends
 * in ProcessPurchase or OnPurchaseFailed. The controller and extension provider arrive with
 * OnInitialized, and until then a purchase attempt fails as PurchasingUnavailable.
 */
#include "framework/modules/purchasing/StorePurchaser.h"

namespace framework::modules::purchasing {

namespace services = engine::services;

// Passes each store callback on to the purchaser's method of the same name, so the purchaser
// itself need not implement the store's interface. Those methods are virtual, so a subclass
// override receives the callbacks too.
class StorePurchaser::StoreListener : public services::IStoreListener {
public:
    explicit StoreListener(StorePurchaser* owner) : _owner(owner) {}

    void OnInitialized(std::shared_ptr<services::IStoreController> controller,
                       std::shared_ptr<services::IExtensionProvider> extensions) override {
        _owner->OnInitialized(std::move(controller), std::move(extensions));
    }
    void OnInitializeFailed(services::InitializationFailureReason error) override {
        _owner->OnInitializeFailed(error);
    }
    void OnInitializeFailed(services::InitializationFailureReason error,
                            const std::string& message) override {
        _owner->OnInitializeFailed(error, message);
    }
    services::PurchaseProcessingResult
    ProcessPurchase(const services::PurchaseEvent& purchaseEvent) override {
        return _owner->ProcessPurchase(purchaseEvent);
    }
    void OnPurchaseFailed(std::shared_ptr<services::StoreProduct> product,
                          services::PurchaseFailureReason reason) override {
        _owner->OnPurchaseFailed(std::move(product), reason);
    }
    void OnPurchaseFailed(std::shared_ptr<services::StoreProduct> product,
                          const services::PurchaseFailureDescription& failureDescription) override {
        _owner->OnPurchaseFailed(std::move(product), failureDescription);
    }

private:
    // A plain pointer, because the purchaser owns this listener; a shared pointer back would form
    // a cycle that frees neither.
    StorePurchaser* _owner;
};

// The listener only stores the address of the purchaser here, while it is still under
// construction; the store gets the listener later, in Initialize. The reserve sets capacity, not a
// limit on requests.
StorePurchaser::StorePurchaser() : _storeListener(std::make_shared<StoreListener>(this)) {
    _requestPurchaseItem.reserve(5);
}

StorePurchaser::StorePurchaser(std::shared_ptr<IProductDatabase> database) : StorePurchaser() {
    SetProductDatabase(std::move(database));
}

StorePurchaser::~StorePurchaser() = default;

// PurchaseQueuedProduct tests the same three parts separately, because a missing store and a
// missing table are reported with different reasons.
bool StorePurchaser::IsInitialize() const {
    return _storeController && _extensionProvider && _productDatabase;
}

// Copies what the store knows into a new record. The table is searched by store id; without a
// table or a match the record's id stays empty, while productId still carries the store id.
std::shared_ptr<PurchasedProduct> StorePurchaser::Record(const services::StoreProduct& product) {
    auto record = std::make_shared<PurchasedProduct>();
    auto tableProduct =
        _productDatabase ? _productDatabase->GetProductByStoreId(product.storeSpecificId) : nullptr;
    record->id = tableProduct ? tableProduct->Id() : "";
    record->productId = product.storeSpecificId;
    record->metadata.isoCurrencyCode = product.metadata.isoCurrencyCode;
    record->metadata.localizedDescription = product.metadata.localizedDescription;
    record->metadata.localizedPrice = product.metadata.localizedPrice;
    record->metadata.localizedPriceString = product.metadata.localizedPriceString;
    record->metadata.localizedTitle = product.metadata.localizedTitle;
    record->receipt = product.receipt;
    record->transactionId = product.transactionId;
    // Catalogue entries and failed purchases pass through here as well, so this status alone does
    // not prove that anything was bought.
    record->status = PurchaseStatus::Purchased;
    return record;
}

void StorePurchaser::Initialize() {
    if (IsInitialize()) {
        // Both pointers are passed by value, so OnInitialized moves copies back into the members
        // they came from and nothing is lost.
        OnInitialized(_storeController, _extensionProvider);
        return;
    }
    // Without a table there is nothing to offer, so the failure is reported during this call and
    // the store is not contacted.
    if (!_productDatabase) {
        OnInitializeFailed(services::InitializationFailureReason::NoProductsAvailable);
        return;
    }
    auto builder = services::ConfigurationBuilder::Instance(services::StandardPurchasingModule::Instance());
    for (auto& [id, product] : _productDatabase->Records()) {
        if (!product) {
            continue;
        }
        // Consumable is the fallback: a usage other than the two tested below, even a number
        // outside the enum, is registered as consumable.
        services::StoreProductType kind = services::StoreProductType::Consumable;
        if (product->usage == ProductUsage::NonConsumable) {
            kind = services::StoreProductType::NonConsumable;
        } else if (product->usage == ProductUsage::Subscription) {
            kind = services::StoreProductType::Subscription;
        }
        builder.AddProduct(product->GetStoreId(), kind);
    }
    // The result is not returned here; it reaches OnInitialized or OnInitializeFailed through the
    // listener.
    services::InAppPurchasing::Initialize(_storeListener, builder);
}

// Runs for the store's first answer and again for each repeated Initialize. A null controller
// still leads to a notice, with an empty catalogue.
void StorePurchaser::OnInitialized(std::shared_ptr<services::IStoreController> controller,
                                   std::shared_ptr<services::IExtensionProvider> extensions) {
    _storeController = std::move(controller);
    _extensionProvider = std::move(extensions);
    PurchasedProductList catalogue;
    if (_storeController) {
        for (const auto& product : _storeController->AllProducts()) {
            // Products that cannot be bought are left out of the catalogue, and their table
            // entries keep the texts they had.
            if (!product || !product->availableToPurchase) {
                continue;
            }
            catalogue.push_back(Record(*product));
            // The table's own product takes over the store's localized title, description and
            // price text. A product the table does not know still stays in the catalogue, with an
            // empty id.
            if (auto tableProduct = _productDatabase
                                        ? _productDatabase->GetProductByStoreId(product->storeSpecificId)
                                        : nullptr) {
                tableProduct->SetName(product->metadata.localizedTitle);
                tableProduct->description = product->metadata.localizedDescription;
                tableProduct->price = product->metadata.localizedPriceString;
            }
        }
    }
    NotifyInitialized(catalogue);
}

void StorePurchaser::OnInitializeFailed(services::InitializationFailureReason error) {
    switch (error) {
    case services::InitializationFailureReason::PurchasingUnavailable:
        NotifyInitializeFailed(InitPurchaseResult::PurchasingUnavailable);
        break;
    case services::InitializationFailureReason::NoProductsAvailable:
        NotifyInitializeFailed(InitPurchaseResult::NoProductsAvailable);
        break;
    // Every reason other than the two above is reported as AppNotKnown, including values a newer
    // store library might add.
    default:
        NotifyInitializeFailed(InitPurchaseResult::AppNotKnown);
        break;
    }
}

// The message is dropped; only the reason decides what listeners are told.
void StorePurchaser::OnInitializeFailed(services::InitializationFailureReason error,
                                        const std::string& message) {
    OnInitializeFailed(error);
}

// Takes the table's id, not the store's. Each check that fails reports the failure and returns
// before anything is added to the request list, so that list holds only purchases actually sent to
// the store.
void StorePurchaser::PurchaseQueuedProduct(const std::string& productId) {
    if (!_storeController || !_extensionProvider) {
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
    auto storeProduct = _storeController->WithId(product->GetStoreId());
    if (!storeProduct || !storeProduct->availableToPurchase) {
        // When the store knows the product but does not sell it now, its record goes along with
        // the failure; for an unknown product the record is null.
        ProcessPurchaseFailed(productId, PurchaseFailedReason::ProductUnavailable,
                              storeProduct ? Record(*storeProduct) : nullptr);
        return;
    }
    // The store id is noted before the call, so it is in place even if the store answers from
    // within InitiatePurchase.
    _requestPurchaseItem.push_back(storeProduct->storeSpecificId);
    _storeController->InitiatePurchase(storeProduct);
}

void StorePurchaser::OnPurchaseFailed(std::shared_ptr<services::StoreProduct> product,
                                      services::PurchaseFailureReason reason) {
    auto record = product ? Record(*product) : nullptr;
    int value = static_cast<int>(reason);
    // Numbers 0 to 6 carry over unchanged, so 4 becomes UserCancelled; 7, -1 or anything else
    // outside that range becomes Unknown. This relies on both enums numbering those reasons alike.
    PurchaseFailedReason mapped =
        value >= 0 && value < 7 ? static_cast<PurchaseFailedReason>(value) : PurchaseFailedReason::Unknown;
    // The failure is charged to the purchase at the front of the queue, not to the product the
    // store names, and the id is empty when nothing is queued. Copying the string keeps it valid
    // if ProcessPurchaseFailed changes the queue.
    std::string head = PurchasingQueue().empty() ? "" : PurchasingQueue().front();
    ProcessPurchaseFailed(head, mapped, record);
}

// Only the reason is used from the description; the mapping stays in the other overload.
void StorePurchaser::OnPurchaseFailed(std::shared_ptr<services::StoreProduct> product,
                                      const services::PurchaseFailureDescription& failureDescription) {
    OnPurchaseFailed(std::move(product), failureDescription.reason);
}

services::PurchaseProcessingResult
StorePurchaser::ProcessPurchase(const services::PurchaseEvent& purchaseEvent) {
    // Complete when the purchase is kept: taken by a listener, or in the saved pending list.
    // Otherwise the store keeps the transaction and delivers it again.
    if (purchaseEvent.purchasedProduct && !HandlePurchased(Record(*purchaseEvent.purchasedProduct))) {
        return services::PurchaseProcessingResult::Pending;
    }
    // An event without a product also ends here, without a call to HandlePurchased.
    return services::PurchaseProcessingResult::Complete;
}

} // namespace framework::modules::purchasing
