#pragma once

#include "framework/modules/advertising/BaseCrossPromoteAdSetting.h"

namespace framework::modules::advertising {

// Declared for rewarded creatives; the network serves none.
class CrossPromoteRewardAdSetting : public BaseCrossPromoteAdSetting {};

MENAGERIE_TYPE(CrossPromoteRewardAdSetting, "framework::modules::advertising::CrossPromoteRewardAdSetting",
               BaseCrossPromoteAdSetting)

} // namespace framework::modules::advertising
