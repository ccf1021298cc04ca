#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::store {

// One item a store category stocks.
class StoreItemDetail : public engine::Reflectable {
public:
    std::string id;
    float quantity = 0;
    // Stock without limit.
    bool isInfiniteAmount = false;
    // Stock the item only when the store has no entry for it yet.
    bool checkBeforeAdd = true;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("id", id);
        visitor.Field("quantity", quantity);
        visitor.Field("isInfiniteAmount", isInfiniteAmount);
        visitor.Field("checkBeforeAdd", checkBeforeAdd);
    }
};

MENAGERIE_TYPE(StoreItemDetail, "framework::modules::store::StoreItemDetail")

} // namespace framework::modules::store
