#pragma once

#include <functional>
#include <string>

#include "framework/modules/advertising/AdShowType.h"

namespace framework::modules::advertising {

// One report of an ad network about a shown or hidden ad.
struct ShowAdResult {
    AdShowType showType = AdShowType::Other;
    bool success = false;
    std::string message;
};

using ShowAdCallback = std::function<void(const ShowAdResult&)>;

} // namespace framework::modules::advertising
