/*
 * Selects item records from the table with a caller's filter, skipping null records and returning
 * shared pointers to the matches, not copies.
 */
#include "framework/core/VirtualItemDatabase.h"

namespace framework::core {

std::vector<std::shared_ptr<VirtualItem>> VirtualItemDatabase::GetItemWithFilter(const IItemFilter& filter) {
    std::vector<std::shared_ptr<VirtualItem>> matches;
    for (auto& [id, item] : _records) {
        if (item && filter.HasMatch(*item)) {
            matches.push_back(item);
        }
    }
    return matches;
}

} // namespace framework::core
