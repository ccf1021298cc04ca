/*
 * Matches by tags; with an empty list the item is not asked at all.
 */
#include "framework/core/ItemFilterByAnyOfTags.h"

#include "framework/core/VirtualItem.h"

namespace framework::core {

bool ItemFilterByAnyOfTags::HasMatch(const VirtualItem& item) const {
    return !_tags.empty() && item.IsMatchAnyOfTags(_tags);
}

} // namespace framework::core
