#pragma once

#include "framework/modules/advertising/BaseCrossPromoteAdSetting.h"

namespace framework::modules::advertising {

// Declared for banner creatives; the network serves none.
class CrossPromoteBannerAdSetting : public BaseCrossPromoteAdSetting {};

MENAGERIE_TYPE(CrossPromoteBannerAdSetting, "framework::modules::advertising::CrossPromoteBannerAdSetting",
               BaseCrossPromoteAdSetting)

} // namespace framework::modules::advertising
