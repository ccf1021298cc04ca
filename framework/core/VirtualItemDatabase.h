#pragma once

#include "framework/core/IVirtualItemDatabase.h"
#include "framework/core/ScriptableDataTable.h"

namespace framework::core {

// The item table asset: every item record of the game, keyed by item id.
class VirtualItemDatabase : public ScriptableDataTable<VirtualItem>, public virtual IVirtualItemDatabase {
public:
    std::vector<std::shared_ptr<VirtualItem>> GetItemWithFilter(const IItemFilter& filter) override;
};

MENAGERIE_TYPE(VirtualItemDatabase, "framework::core::VirtualItemDatabase", BaseScriptableDataTable,
               IVirtualItemDatabase)

} // namespace framework::core
