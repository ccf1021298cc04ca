#pragma once

#include "engine/services/InAppPurchase.h"
#include "framework/modules/purchasing/BasePurchaser.h"

namespace framework::modules::purchasing {

// The purchase service over the platform's in-app purchase service.
class StorePurchaser : public BasePurchaser {
public:
    StorePurchaser();
    explicit StorePurchaser(std::shared_ptr<IProductDatabase> database);
    ~StorePurchaser() override;

    // Starts the store (the answer comes later); an initialized purchaser sends the catalogue again.
    void Initialize() override;
    // True once the store has started and a product table is set.
    bool IsInitialize() const;

    // The store's answers.
    virtual void OnPurchaseFailed(std::shared_ptr<engine::services::StoreProduct> product,
                                  const engine::services::PurchaseFailureDescription& failureDescription);
    virtual void OnInitializeFailed(engine::services::InitializationFailureReason error);
    virtual void OnInitializeFailed(engine::services::InitializationFailureReason error,
                                    const std::string& message);
    virtual engine::services::PurchaseProcessingResult
    ProcessPurchase(const engine::services::PurchaseEvent& purchaseEvent);
    virtual void OnPurchaseFailed(std::shared_ptr<engine::services::StoreProduct> product,
                                  engine::services::PurchaseFailureReason reason);
    virtual void OnInitialized(std::shared_ptr<engine::services::IStoreController> controller,
                               std::shared_ptr<engine::services::IExtensionProvider> extensions);

protected:
    void PurchaseQueuedProduct(const std::string& productId) override;

private:
    class StoreListener;

    std::shared_ptr<PurchasedProduct> Record(const engine::services::StoreProduct& product);

    std::shared_ptr<engine::services::IStoreController> _storeController;
    std::shared_ptr<engine::services::IExtensionProvider> _extensionProvider;
    // What the store talks to; it lives exactly as long as this purchaser.
    std::shared_ptr<StoreListener> _storeListener;
};

} // namespace framework::modules::purchasing
