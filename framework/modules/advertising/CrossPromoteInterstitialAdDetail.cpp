/*
 * Drives the life of one interstitial: build it, load it, show it, and build the next one when it
 * closes. Show stores the caller's callback, and the ad's events answer it: the opening reports
 * success, a close without one reports failure. A show that finds no loaded ad fails at once and
 * may start a delayed reload. Events reach the detail through weak pointers, so it must be owned
 * by a shared pointer.
 */
#include "framework/modules/advertising/CrossPromoteInterstitialAdDetail.h"

#include "framework/core/FrameEventRunner.h"

namespace framework::modules::advertising {

namespace {

void RunOnFrameRunner(engine::Routine routine) {
    if (auto* runner = core::FrameEventRunner::Instance()) {
        runner->StartRoutine(std::move(routine));
    }
}

void Report(const ShowAdCallback& callback, const char* message, bool success) {
    if (callback) {
        callback(ShowAdResult{AdShowType::Interstitial, success, message});
    }
}

} // namespace

CrossPromoteInterstitialAdDetail::~CrossPromoteInterstitialAdDetail() {
    Unsubscribe();
}

// The token order must match Initialize: 0 loaded, 1 failed, 2 opening, 3 closed.
void CrossPromoteInterstitialAdDetail::Unsubscribe() {
    if (!interstitialAd) {
        return;
    }
    interstitialAd->OnAdLoaded().Unsubscribe(_tokens[0]);
    interstitialAd->OnAdFailedToLoad().Unsubscribe(_tokens[1]);
    interstitialAd->OnAdOpening().Unsubscribe(_tokens[2]);
    interstitialAd->OnAdClosed().Unsubscribe(_tokens[3]);
}

void CrossPromoteInterstitialAdDetail::Initialize() {
    if (adId.empty()) {
        return;
    }
    if (interstitialAd) {
        // The old ad's load may still be running and keeps it alive, so its late events must be
        // cut off first.
        Unsubscribe();
        interstitialAd->Destroy();
    }
    interstitialAd = std::make_shared<CrossPromoteInterstitialAd>();
    // The ad never outlives its network's details for long, but its events may fire after they are gone.
    std::weak_ptr<CrossPromoteInterstitialAdDetail> weak = weak_from_this();
    auto with = [weak](void (CrossPromoteInterstitialAdDetail::*handler)()) {
        return [weak, handler] {
            if (auto self = weak.lock()) {
                ((*self).*handler)();
            }
        };
    };
    _tokens[0] = interstitialAd->OnAdLoaded().Subscribe(with(&CrossPromoteInterstitialAdDetail::OnLoaded));
    _tokens[1] =
        interstitialAd->OnAdFailedToLoad().Subscribe(with(&CrossPromoteInterstitialAdDetail::OnFailedToLoad));
    _tokens[2] = interstitialAd->OnAdOpening().Subscribe(with(&CrossPromoteInterstitialAdDetail::OnOpening));
    _tokens[3] = interstitialAd->OnAdClosed().Subscribe(with(&CrossPromoteInterstitialAdDetail::OnClosed));
    // Last, because a setting with no creative fails without waiting, and that event needs its
    // listener in place.
    RunOnFrameRunner(interstitialAd->LoadAd(setting));
}

void CrossPromoteInterstitialAdDetail::Show(ShowAdCallback callback) {
    if (adId.empty()) {
        Report(callback, FailedToShow, false);
        return;
    }
    _callback = std::move(callback);
    if (interstitialAd && interstitialAd->IsLoaded()) {
        interstitialAd->Show(); // the report comes from the opening
        return;
    }
    // The callback is taken out before it is called, so it runs once and may itself call Show.
    Report(std::exchange(_callback, nullptr), FailedToShow, false);
    // After a failed load with adReloadTime 10, a show at 0 s starts the wait, one at 4 s adds
    // nothing, and the load begins at 10 s.
    if (hasFailedToLoad && !_isReloading) {
        RunOnFrameRunner(Reload(shared_from_this()));
    }
}

engine::Routine
CrossPromoteInterstitialAdDetail::Reload(std::shared_ptr<CrossPromoteInterstitialAdDetail> self) {
    self->_isReloading = true;
    co_await engine::WaitForSeconds(self->adReloadTime);
    self->_isReloading = false;
    // Cleared before loading, so a flag set by the new attempt is not wiped.
    self->hasFailedToLoad = false;
    if (self->interstitialAd) {
        RunOnFrameRunner(self->interstitialAd->LoadAd(self->setting));
    }
}

void CrossPromoteInterstitialAdDetail::OnOpening() {
    Report(std::exchange(_callback, nullptr), "", true);
}

void CrossPromoteInterstitialAdDetail::OnClosed() {
    // A close without an opening (the ad had no view) tells the caller it failed, instead of nothing.
    Report(std::exchange(_callback, nullptr), FailedToShow, false);
    // Runs inside the old ad's closed event; the ad's own callback holds it while interstitialAd
    // is replaced.
    Initialize();
}

void CrossPromoteInterstitialAdDetail::Destroy() {
    if (interstitialAd) {
        Unsubscribe();
        interstitialAd->Destroy();
    }
}

} // namespace framework::modules::advertising
