#pragma once

#include <string>
#include <vector>

#include "framework/core/IItemFilter.h"

namespace framework::core {

// Matches the items that carry any one of the given tag names; a filter without tags matches nothing.
class ItemFilterByAnyOfTags : public IItemFilter {
public:
    explicit ItemFilterByAnyOfTags(std::vector<std::string> tags) : _tags(std::move(tags)) {}
    bool HasMatch(const VirtualItem& item) const override;

private:
    std::vector<std::string> _tags;
};

} // namespace framework::core
