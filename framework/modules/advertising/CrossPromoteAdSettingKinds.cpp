// The ad setting kinds the network does not serve still register with the module, so that data can name
// them.
#include "framework/modules/advertising/CrossPromoteBannerAdSetting.h"
#include "framework/modules/advertising/CrossPromoteInterstitialAdSetting.h"
#include "framework/modules/advertising/CrossPromoteNativeAdSetting.h"
#include "framework/modules/advertising/CrossPromoteRewardAdSetting.h"
