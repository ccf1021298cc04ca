/*
 * Adds four margins, zero by default, to the common cross-promotion setting and makes them visible
 * to reflection.
 */
#pragma once

#include "framework/modules/advertising/BaseCrossPromoteAdSetting.h"

namespace framework::modules::advertising {

// Declared for native creatives with their margins; the network serves none.
class CrossPromoteNativeAdSetting : public BaseCrossPromoteAdSetting {
public:
    float spacingTop = 0;
    float spacingBot = 0;
    float spacingLeft = 0;
    float spacingRight = 0;

    // The base fields are visited first, then the margins. The strings are the names a visitor
    // sees, so renaming one changes the name that stored data has to use.
    void Reflect(engine::Visitor& visitor) override {
        BaseCrossPromoteAdSetting::Reflect(visitor);
        visitor.Field("spacingTop", spacingTop);
        visitor.Field("spacingBot", spacingBot);
        visitor.Field("spacingLeft", spacingLeft);
        visitor.Field("spacingRight", spacingRight);
    }
};

MENAGERIE_TYPE(CrossPromoteNativeAdSetting, "framework::modules::advertising::CrossPromoteNativeAdSetting",
               BaseCrossPromoteAdSetting)

} // namespace framework::modules::advertising
