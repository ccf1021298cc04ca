#pragma once

#include <string>

#include "engine/core/Reflect.h"
#include "framework/modules/advertising/CrossPromoteAdShowType.h"

namespace framework::modules::advertising {

// One picture or clip of a creative.
class CrossPromoteAdShowInfo : public engine::Reflectable {
public:
    // A web address, or a path inside the app's read-only content folder.
    std::string url;
    CrossPromoteAdShowType showType = CrossPromoteAdShowType::Image;
    // When either is above 0 the shown picture or clip gets exactly this width and height.
    float customSizeX = 0;
    float customSizeY = 0;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("url", url);
        visitor.Field("showType", showType);
        visitor.Field("customSizeX", customSizeX);
        visitor.Field("customSizeY", customSizeY);
    }
};

MENAGERIE_TYPE(CrossPromoteAdShowInfo, "framework::modules::advertising::CrossPromoteAdShowInfo")

} // namespace framework::modules::advertising
