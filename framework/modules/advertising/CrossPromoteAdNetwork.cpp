/*
 * Answers availability and show requests for cross-promotion interstitials by looking up the ad id
 * in a map of details. Initialize starts Preload once, which waits and then has each detail build
 * and load its ad; from then on the detail does the showing, reporting and reloading. Requests are
 * turned down until hasInitialized is set, and _removeAds closes the interstitial path.
 */
#include "framework/modules/advertising/CrossPromoteAdNetwork.h"

#include "framework/core/FrameEventRunner.h"

namespace framework::modules::advertising {

namespace {

void Report(const ShowAdCallback& callback, AdShowType type, bool success, const std::string& message) {
    if (callback) {
        callback(ShowAdResult{type, success, message});
    }
}

} // namespace

void CrossPromoteAdNetwork::Initialize() {
    if (hasInitialized) {
        return;
    }
    // Set before the preload starts, so a second call cannot start another; it stays set even when
    // no runner exists.
    hasInitialized = true;
    if (auto* runner = core::FrameEventRunner::Instance()) {
        runner->StartRoutine(Preload(shared_from_this()));
    }
}

engine::Routine CrossPromoteAdNetwork::Preload(std::shared_ptr<CrossPromoteAdNetwork> self) {
    co_await engine::WaitForSeconds(PreloadDelay);
    // Read after the wait, so ads removed during that first half second still stop the load.
    if (self->_removeAds) {
        co_return; // nothing loads until the next start
    }
    auto details = self->interstitials; // a snapshot: loading may report at once
    for (auto& [adId, detail] : details) {
        detail->Initialize();
    }
}

// The result is owned by the map: use it at once and do not store it.
CrossPromoteInterstitialAdDetail* CrossPromoteAdNetwork::Detail(const std::string& adId) {
    if (adId.empty()) {
        return nullptr;
    }
    auto* found = interstitials.TryGet(adId);
    return found ? found->get() : nullptr;
}

bool CrossPromoteAdNetwork::IsAdAvailable(AdShowType adShowType, const std::string& adId) {
    if (!hasInitialized || _removeAds || adShowType != AdShowType::Interstitial) {
        return false; // banners are not served, so none is offered
    }
    CrossPromoteInterstitialAdDetail* detail = Detail(adId);
    // Before Preload has run the detail has no ad yet, so the answer is false.
    return detail && detail->interstitialAd && detail->interstitialAd->IsLoaded();
}

void CrossPromoteAdNetwork::ShowAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) {
    if (!hasInitialized) {
        Report(callback, adShowType, false, NotInitialized);
        return;
    }
    if (adShowType == AdShowType::RewardedAd) {
        return;
    }
    // With ads removed an interstitial skips this branch and is answered NotSupported.
    if (adShowType == AdShowType::Interstitial && !_removeAds) {
        if (CrossPromoteInterstitialAdDetail* detail = Detail(adId)) {
            detail->Show(std::move(callback));
        } else {
            Report(callback, AdShowType::Interstitial, false, "Ad with id " + adId + " not exist");
        }
        return;
    }
    // Banners included: nothing would show, so nothing is reported as shown.
    Report(callback, adShowType, false, NotSupported);
}

void CrossPromoteAdNetwork::HideAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) {
    if (!hasInitialized) {
        Report(callback, adShowType, false, NotInitialized);
        return;
    }
    if (adShowType == AdShowType::Banner) {
        return;
    }
    Report(callback, adShowType, false, OnlyBanners);
}

} // namespace framework::modules::advertising
