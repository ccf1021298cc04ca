#pragma once

#include <memory>
#include <vector>

#include "framework/core/IGameDataTable.h"
#include "framework/core/IItemFilter.h"
#include "framework/core/VirtualItem.h"

namespace framework::core {

// The item table.
class IVirtualItemDatabase : public virtual IGameDataTable<VirtualItem> {
public:
    // The records the filter matches, in table order; empty when none does.
    virtual std::vector<std::shared_ptr<VirtualItem>> GetItemWithFilter(const IItemFilter& filter) = 0;
};

MENAGERIE_INTERFACE(IVirtualItemDatabase, "framework::core::IVirtualItemDatabase", IDataTable)

} // namespace framework::core
