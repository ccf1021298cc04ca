#pragma once

#include <memory>

#include "framework/modules/purchasing/InitPurchaseResult.h"
#include "framework/modules/purchasing/PurchaseFailedReason.h"
#include "framework/modules/purchasing/PurchasedProduct.h"

namespace framework::modules::purchasing {

// Hears everything the purchase service learns.
class IPurchaseListener {
public:
    virtual ~IPurchaseListener() = default;
    // The store's catalogue, one entry per product it offers.
    virtual void OnInitialized(const PurchasedProductList& productMeta) = 0;
    virtual void OnInitializeFailed(InitPurchaseResult result) = 0;
    // True when the listener has taken the purchase (granted what it stands for).
    virtual bool OnPurchaseSuccess(const std::shared_ptr<PurchasedProduct>& purchasedProduct) = 0;
    // purchasedProduct is none when the purchase failed before the store knew the product.
    virtual void OnPurchaseFailed(const std::shared_ptr<PurchasedProduct>& purchasedProduct,
                                  PurchaseFailedReason reason) = 0;
    virtual void OnRestored(bool isSuccess) = 0;
};

} // namespace framework::modules::purchasing
