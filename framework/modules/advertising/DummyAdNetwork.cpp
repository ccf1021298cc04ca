/*
 * Simulates an ad network without showing anything: public switches decide whether a kind is
 * available and whether its show succeeds. ShowAd and HideAd answer during the call and also store
 * the callback, replacing the earlier one, so that the Show and Hide helpers can report to it
 * again later.
 */
#include "framework/modules/advertising/DummyAdNetwork.h"

namespace framework::modules::advertising {

// The id plays no part; one switch covers all ads of a kind.
bool DummyAdNetwork::IsAdAvailable(AdShowType adShowType, const std::string& adId) {
    switch (adShowType) {
    case AdShowType::Banner:
        return availableBanner;
    case AdShowType::Interstitial:
        return availableInterstitial;
    case AdShowType::RewardedAd:
        return availableRewarded;
    default:
        return false;
    }
}

// The two switches of a kind act differently. Available with success off reports a failed show,
// while an unavailable kind gets no report during the call. The callback is stored even then, so a
// helper can still report to it once the kind is switched on.
void DummyAdNetwork::ShowAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) {
    _callback = callback;
    if (!callback) {
        return;
    }
    switch (adShowType) {
    case AdShowType::RewardedAd:
        if (availableRewarded) {
            callback(ShowAdResult{AdShowType::RewardedAd, rewardAdShowSuccess, ""});
        }
        break;
    case AdShowType::Interstitial:
        if (availableInterstitial) {
            callback(ShowAdResult{AdShowType::Interstitial, interstitialShowSuccess, ""});
        }
        break;
    case AdShowType::Banner:
        if (availableBanner) {
            callback(ShowAdResult{AdShowType::Banner, bannerShowSuccess, ""});
        }
        break;
    default:
        callback(ShowAdResult{adShowType, false, "Ad is not supported"});
        break;
    }
}

// Shares the stored callback with ShowAd, so after a hide request the helpers report to this
// caller and no longer to the one that showed the ad.
void DummyAdNetwork::HideAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) {
    _callback = callback;
    if (!callback) {
        return;
    }
    if (adShowType == AdShowType::Banner) {
        // There is no switch for a failing hide: an available banner reports success.
        if (availableBanner) {
            callback(ShowAdResult{AdShowType::Banner, true, ""});
        }
        return;
    }
    callback(ShowAdResult{adShowType, false, "Can only hide Banner Ad"});
}

void DummyAdNetwork::ShowBanner() {
    if (_callback && availableBanner) {
        auto callback = _callback; // the callback may replace itself
        callback(ShowAdResult{AdShowType::Banner, bannerShowSuccess, ""});
    }
}

void DummyAdNetwork::ShowInterstitial() {
    if (_callback && availableInterstitial) {
        // Copied for the same reason as in ShowBanner: a new ShowAd from inside the callback
        // overwrites the stored one while it is still running.
        auto callback = _callback;
        callback(ShowAdResult{AdShowType::Interstitial, interstitialShowSuccess, ""});
    }
}

void DummyAdNetwork::ShowRewardAd() {
    if (_callback && availableRewarded) {
        auto callback = _callback;
        callback(ShowAdResult{AdShowType::RewardedAd, rewardAdShowSuccess, ""});
    }
}

void DummyAdNetwork::HideBanner() {
    if (_callback && availableBanner) {
        auto callback = _callback;
        callback(ShowAdResult{AdShowType::Banner, true, ""});
    }
}

} // namespace framework::modules::advertising
