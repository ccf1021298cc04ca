#pragma once

#include "framework/modules/purchasing/BasePurchaser.h"

namespace framework::modules::purchasing {

// A purchase service without a store: every purchase is answered 0.3 s after it starts, as a
// success or, when asked to, as a failure with the given reason.
class DummyPurchaser : public BasePurchaser {
public:
    static constexpr float AnswerDelaySeconds = 0.3f;

    DummyPurchaser();
    explicit DummyPurchaser(std::shared_ptr<IProductDatabase> database);

    bool simulateFailedPurchase = false;
    PurchaseFailedReason simulateFailedReason = PurchaseFailedReason::Unknown;

    void Initialize() override;

protected:
    void PurchaseQueuedProduct(const std::string& productId) override;

private:
    std::shared_ptr<PurchasedProduct> CatalogueEntry(const Product& product) const;

    bool _hasInitialize = false;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace framework::modules::purchasing
