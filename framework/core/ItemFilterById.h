#pragma once

#include <string>
#include <vector>

#include "framework/core/IItemFilter.h"

namespace framework::core {

// Matches the items whose id is one of the given ids; a filter without ids matches nothing.
class ItemFilterById : public IItemFilter {
public:
    explicit ItemFilterById(std::vector<std::string> ids) : _ids(std::move(ids)) {}
    bool HasMatch(const VirtualItem& item) const override;

private:
    std::vector<std::string> _ids;
};

} // namespace framework::core
