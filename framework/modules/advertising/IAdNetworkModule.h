#pragma once

namespace framework::modules::advertising {

// Marker of objects attached to an ad network by their class.
class IAdNetworkModule {
public:
    virtual ~IAdNetworkModule() = default;
};

} // namespace framework::modules::advertising
