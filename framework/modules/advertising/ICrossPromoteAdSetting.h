#pragma once

#include <string>
#include <vector>

#include "framework/modules/advertising/CreativeData.h"

namespace framework::modules::advertising {

// One cross-promotion ad id and its creatives.
class ICrossPromoteAdSetting {
public:
    virtual ~ICrossPromoteAdSetting() = default;
    virtual const std::string& AdId() const = 0;
    virtual const std::vector<CreativeData>& Creatives() const = 0;
};

} // namespace framework::modules::advertising
