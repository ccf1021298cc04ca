#pragma once

#include "framework/modules/advertising/BaseCrossPromoteAd.h"

namespace framework::modules::advertising {

// A full-screen cross-promotion ad: shown through the cross-promotion view manager, which is told after
// every load so that the ad's view is ready before it is needed.
class CrossPromoteInterstitialAd : public BaseCrossPromoteAd {
public:
    void Show() override;
    void Hide() override {}

protected:
    void AfterLoad() override;
};

MENAGERIE_TYPE(CrossPromoteInterstitialAd, "framework::modules::advertising::CrossPromoteInterstitialAd",
               BaseCrossPromoteAd)

} // namespace framework::modules::advertising
