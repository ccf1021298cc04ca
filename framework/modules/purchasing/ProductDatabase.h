/*
 * Declares the product table, which adds a lookup by store id to the generic data table.
 */
#pragma once

#include "framework/core/ScriptableDataTable.h"
#include "framework/modules/purchasing/IProductDatabase.h"

namespace framework::modules::purchasing {

// Virtual inheritance lets this interface be one shared subobject with any other base that also
// inherits it virtually.
class ProductDatabase : public core::ScriptableDataTable<Product>, public virtual IProductDatabase {
public:
    std::shared_ptr<Product> GetProductByStoreId(const std::string& storeId) override;
};

MENAGERIE_TYPE(ProductDatabase, "framework::modules::purchasing::ProductDatabase",
               core::BaseScriptableDataTable, IProductDatabase)

} // namespace framework::modules::purchasing
