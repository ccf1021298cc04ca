#pragma once

#include <memory>
#include <vector>

#include "framework/core/BaseScriptableConfiguration.h"
#include "framework/modules/store/StoreCategory.h"

namespace framework::modules::store {

// The store front's configuration. refreshStoreOnOpen rebuilds the stock from the categories at
// every start and never saves it; otherwise the saved stock is restored and saved after each sale.
class StoreFrontSetting : public core::BaseScriptableConfiguration {
public:
    bool refreshStoreOnOpen = false;
    std::vector<std::shared_ptr<StoreCategory>> storeTabItems;

    void Reflect(engine::Visitor& visitor) override {
        core::BaseScriptableConfiguration::Reflect(visitor);
        visitor.Field("refreshStoreOnOpen", refreshStoreOnOpen);
        visitor.Field("storeTabItems", storeTabItems);
    }
};

MENAGERIE_TYPE(StoreFrontSetting, "framework::modules::store::StoreFrontSetting",
               core::BaseScriptableConfiguration)

} // namespace framework::modules::store
