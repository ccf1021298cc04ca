#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "framework/modules/purchasing/ProductMetadata.h"
#include "framework/modules/purchasing/PurchaseStatus.h"

namespace framework::modules::purchasing {

// One catalogue entry, or one bought product. The receipt is passed on as the store gave it;
// nothing here checks it.
class PurchasedProduct : public engine::Reflectable {
public:
    // The product table's id; empty when the table has no product for the store id.
    std::string id;
    std::string productId;
    ProductMetadata metadata;
    std::string receipt;
    std::string transactionId;
    PurchaseStatus status = PurchaseStatus::Purchased;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("id", id);
        visitor.Field("productId", productId);
        visitor.Field("metadata", metadata);
        visitor.Field("receipt", receipt);
        visitor.Field("transactionId", transactionId);
        visitor.Field("status", status);
    }
};

MENAGERIE_TYPE(PurchasedProduct, "framework::modules::purchasing::PurchasedProduct")

using PurchasedProductList = std::vector<std::shared_ptr<PurchasedProduct>>;

} // namespace framework::modules::purchasing
