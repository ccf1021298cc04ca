#pragma once

namespace framework::core {

class VirtualItem;

// Selects item records.
class IItemFilter {
public:
    virtual ~IItemFilter() = default;
    virtual bool HasMatch(const VirtualItem& item) const = 0;
};

} // namespace framework::core
