/*
 * Matches by tags; the emptiness test comes first, so an empty list never reaches the item.
 */
#include "framework/core/ItemFilterByAllOfTags.h"

#include "framework/core/VirtualItem.h"

namespace framework::core {

bool ItemFilterByAllOfTags::HasMatch(const VirtualItem& item) const {
    return !_tags.empty() && item.IsMatchAllOfTags(_tags);
}

} // namespace framework::core
