/*
 * Matches by id with a linear search that stops at the first equal id.
 */
#include "framework/core/ItemFilterById.h"

#include <algorithm>

#include "framework/core/VirtualItem.h"

namespace framework::core {

bool ItemFilterById::HasMatch(const VirtualItem& item) const {
    return std::find(_ids.begin(), _ids.end(), item.id) != _ids.end();
}

} // namespace framework::core
