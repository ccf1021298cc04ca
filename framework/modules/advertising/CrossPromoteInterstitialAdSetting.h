#pragma once

#include "framework/modules/advertising/BaseCrossPromoteAdSetting.h"

namespace framework::modules::advertising {

// An interstitial's creatives and how long its close button stays hidden once it shows.
class CrossPromoteInterstitialAdSetting : public BaseCrossPromoteAdSetting {
public:
    float delayBeforeShowCloseButton = 0;

    void Reflect(engine::Visitor& visitor) override {
        BaseCrossPromoteAdSetting::Reflect(visitor);
        visitor.Field("delayBeforeShowCloseButton", delayBeforeShowCloseButton);
    }
};

MENAGERIE_TYPE(CrossPromoteInterstitialAdSetting,
               "framework::modules::advertising::CrossPromoteInterstitialAdSetting",
               BaseCrossPromoteAdSetting)

} // namespace framework::modules::advertising
