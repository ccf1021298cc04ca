#pragma once

namespace framework::modules::advertising {

// The kind of advertisement a placement shows.
enum class AdShowType { Banner = 0, Interstitial = 1, RewardedAd = 2, Other = 3 };

} // namespace framework::modules::advertising
