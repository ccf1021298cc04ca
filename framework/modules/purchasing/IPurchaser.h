#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "framework/modules/purchasing/IProductDatabase.h"
#include "framework/modules/purchasing/IPurchaseListener.h"
#include "framework/modules/purchasing/IPurchaseModule.h"
#include "framework/modules/purchasing/PurchasedProduct.h"

namespace framework::modules::purchasing {

// The purchase service: buys products of the product table one at a time, in request order, and
// tells every listener what it learns. The service does not keep its listeners alive.
class IPurchaser {
public:
    virtual ~IPurchaser() = default;

    // The live pending list.
    virtual std::shared_ptr<PurchasedProductList> PendingPurchased() const = 0;
    virtual void Initialize() = 0;
    // Queues a purchase of the table id; outcomes arrive through the listeners.
    virtual void PurchaseProduct(const std::string& productId) = 0;
    virtual void AddPurchaseModule(std::type_index type, std::shared_ptr<IPurchaseModule> module) = 0;
    virtual std::shared_ptr<IPurchaseModule> GetPurchaseModule(std::type_index type) const = 0;
    virtual void SetProductDatabase(std::shared_ptr<IProductDatabase> database) = 0;
    virtual void AddListener(const std::shared_ptr<IPurchaseListener>& listener) = 0;
    virtual void RemoveListener(const std::shared_ptr<IPurchaseListener>& listener) = 0;
    virtual void ClearListener() = 0;
    // Uses the given list object itself (no copy); none is ignored.
    virtual void SetPendingPurchased(std::shared_ptr<PurchasedProductList> pendings) = 0;
    virtual void CheckForPendingPurchased() = 0;

    template <class T> void AddPurchaseModule(std::shared_ptr<T> module) {
        AddPurchaseModule(typeid(T), std::move(module));
    }
    template <class T> std::shared_ptr<T> GetPurchaseModule() const {
        return std::dynamic_pointer_cast<T>(GetPurchaseModule(typeid(T)));
    }
};

} // namespace framework::modules::purchasing
