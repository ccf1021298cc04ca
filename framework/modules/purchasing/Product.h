#pragma once

#include <string>
#include <vector>

#include "framework/core/ScriptableRecord.h"
#include "framework/modules/purchasing/ProductPlatformInfo.h"
#include "framework/modules/purchasing/ProductUsage.h"

namespace framework::modules::purchasing {

// A real-money product of the product table; callers buy it by its id. Its asset name serves as
// its title.
class Product : public core::ScriptableRecord {
public:
    std::string id;
    std::vector<ProductPlatformInfo> platformIds;
    std::string description;
    // A display price.
    std::string price;
    ProductUsage usage = ProductUsage::Consumable;

    std::string Id() const override { return id; }
    void SetId(const std::string& value) override { id = value; }

    // The id at the store of the running platform: its entry, else the first entry's; empty
    // without entries.
    std::string GetStoreId() const;

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(Product, "framework::modules::purchasing::Product", core::ScriptableRecord)

} // namespace framework::modules::purchasing
