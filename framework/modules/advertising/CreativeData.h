#pragma once

#include <string>
#include <vector>

#include "framework/modules/advertising/CrossPromoteAdShowInfo.h"

namespace framework::modules::advertising {

// One creative of a cross-promotion ad: what it can show and the link a tap opens.
class CreativeData : public engine::Reflectable {
public:
    std::vector<CrossPromoteAdShowInfo> showInfos;
    std::string storeUrl;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("showInfos", showInfos);
        visitor.Field("storeUrl", storeUrl);
    }
};

MENAGERIE_TYPE(CreativeData, "framework::modules::advertising::CreativeData")

} // namespace framework::modules::advertising
