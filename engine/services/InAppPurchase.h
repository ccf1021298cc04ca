#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine::services {

// The platform's in-app purchase service, as the purchasing code sees it: a catalogue of store
// products, purchases started by store id, and answers that arrive later (never inside the call
// that asked) on the main thread through a store listener. Which store serves the answers is the
// purchasing module's choice: the simulated store configured from data, or a store that reports
// purchasing as unavailable where the platform has none.

enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

// The values share their order with the purchase service's failure reasons.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

// What the listener answers for a delivered purchase: Complete finishes the transaction at the
// store; Pending asks the store to deliver it again later.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

struct StoreProductMetadata {
    std::string isoCurrencyCode;
    std::string localizedTitle;
    double localizedPrice = 0; // the store's decimal price
    std::string localizedPriceString;
    std::string localizedDescription;
};

// One product of the store's catalogue, or the product of one purchase answer.
struct StoreProduct {
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
    bool availableToPurchase = false;
    StoreProductMetadata metadata;
    std::string receipt;
    std::string transactionId;
};

// A product the app asks the store to sell, by store id and kind.
struct ProductDefinition {
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

struct PurchaseEvent {
    std::shared_ptr<StoreProduct> purchasedProduct;
};

// The store's handle on its catalogue and purchases, handed over when the store has started.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    // Every product of the catalogue, in the order the app defined them.
    virtual std::vector<std::shared_ptr<StoreProduct>> AllProducts() const = 0;
    // The product of that store id, or none.
    virtual std::shared_ptr<StoreProduct> WithId(const std::string& storeSpecificId) const = 0;
    // Starts a purchase; the answer comes later through the listener.
    virtual void InitiatePurchase(const std::shared_ptr<StoreProduct>& product) = 0;
};

// Store-specific extensions; none of them is needed here, so this is only a handle.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

// Receives the store's answers.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchaseEvent) = 0;
    virtual void OnPurchaseFailed(std::shared_ptr<StoreProduct> product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(std::shared_ptr<StoreProduct> product,
                                  const PurchaseFailureDescription& failureDescription) = 0;
};

// One store implementation behind the purchasing module.
class IStore {
public:
    virtual ~IStore() = default;
    // Starts the store for these products; the listener hears the outcome later. The store does
    // not keep the listener alive.
    virtual void Initialize(std::weak_ptr<IStoreListener> listener,
                            std::vector<ProductDefinition> products) = 0;
};

// The module that picks the store (the "standard" one: whatever the platform offers).
class IPurchasingModule {
public:
    virtual ~IPurchasingModule() = default;
    virtual std::shared_ptr<IStore> Store() const = 0;
};

// Serves the simulated store when one is configured (set here, or a SimulatedStore data asset),
// else a store that reports purchasing as unavailable.
class StandardPurchasingModule : public IPurchasingModule {
public:
    static std::shared_ptr<StandardPurchasingModule> Instance();
    std::shared_ptr<IStore> Store() const override;

    // Replaces the store used from now on; none goes back to the default choice.
    static void SetStore(std::shared_ptr<IStore> store);
};

// The products the app wants, collected before the store starts.
class ConfigurationBuilder {
public:
    static ConfigurationBuilder Instance(std::shared_ptr<IPurchasingModule> module);

    ConfigurationBuilder& AddProduct(const std::string& storeSpecificId, StoreProductType type);
    const std::vector<ProductDefinition>& Products() const { return _products; }
    const std::shared_ptr<IPurchasingModule>& Module() const { return _module; }

private:
    std::shared_ptr<IPurchasingModule> _module;
    std::vector<ProductDefinition> _products;
};

class InAppPurchasing {
public:
    // Starts the builder's store with these products; the answer reaches the listener later.
    static void Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder);
};

} // namespace engine::services
