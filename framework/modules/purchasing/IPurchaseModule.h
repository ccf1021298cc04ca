#pragma once

namespace framework::modules::purchasing {

// Marker of extensions attached to a purchase service by type.
class IPurchaseModule {
public:
    virtual ~IPurchaseModule() = default;
};

} // namespace framework::modules::purchasing
