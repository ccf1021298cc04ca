/*
 * Holds the texts and price shown for a product, and travels inside a purchased product record.
 */
#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::purchasing {

// A product's store data as the store reports it.
class ProductMetadata : public engine::Reflectable {
public:
    std::string isoCurrencyCode;
    std::string localizedDescription;
    // Independent of localizedPriceString: DummyPurchaser fills only the string, so 0 here can
    // mean that no number was given, not that the product is free.
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string localizedTitle;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("isoCurrencyCode", isoCurrencyCode);
        visitor.Field("localizedDescription", localizedDescription);
        visitor.Field("localizedPrice", localizedPrice);
        visitor.Field("localizedPriceString", localizedPriceString);
        visitor.Field("localizedTitle", localizedTitle);
    }
};

MENAGERIE_TYPE(ProductMetadata, "framework::modules::purchasing::ProductMetadata")

} // namespace framework::modules::purchasing
