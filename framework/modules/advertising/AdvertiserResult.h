#pragma once

#include <functional>
#include <string>

#include "framework/modules/advertising/AdShowType.h"

namespace framework::modules::advertising {

// One outcome of a placement trigger, as the advertiser broadcasts it.
struct AdvertiserResult {
    std::string placement;
    AdShowType showType = AdShowType::Other;
    bool success = false;
    std::string message;
};

using PlacementCallback = std::function<void(const AdvertiserResult&)>;

} // namespace framework::modules::advertising
