#pragma once

#include <memory>
#include <string>

#include "framework/core/IGameDataTable.h"
#include "framework/modules/purchasing/Product.h"

namespace framework::modules::purchasing {

class IProductDatabase : public virtual core::IGameDataTable<Product> {
public:
    // The first product whose entry for the running platform has this store id (exact text); else
    // the first product sold by this id for want of an entry of its own (Product::GetStoreId).
    virtual std::shared_ptr<Product> GetProductByStoreId(const std::string& storeId) = 0;
};

MENAGERIE_INTERFACE(IProductDatabase, "framework::modules::purchasing::IProductDatabase", core::IDataTable)

} // namespace framework::modules::purchasing
