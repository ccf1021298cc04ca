#pragma once

#include <string>
#include <vector>

#include "framework/modules/store/StoreItemDetail.h"

namespace framework::modules::store {

// A tab of the store. Only enabled categories are stocked and found by name; hidden is for display.
class StoreCategory : public engine::Reflectable {
public:
    std::string tabName;
    std::string description;
    bool enable = false;
    bool hidden = false;
    std::vector<StoreItemDetail> storeItemIds;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("tabName", tabName);
        visitor.Field("description", description);
        visitor.Field("enable", enable);
        visitor.Field("hidden", hidden);
        visitor.Field("storeItemIds", storeItemIds);
    }
};

MENAGERIE_TYPE(StoreCategory, "framework::modules::store::StoreCategory")

} // namespace framework::modules::store
