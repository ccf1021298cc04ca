/*
 * Links an ad to the view manager: Show passes it the ad and two callbacks that raise the ad's
 * opening and closed events, and AfterLoad asks it to spawn the view.
 */
#include "framework/modules/advertising/CrossPromoteInterstitialAd.h"

#include "framework/modules/advertising/CrossPromoteViewManager.h"

namespace framework::modules::advertising {

void CrossPromoteInterstitialAd::Show() {
    auto* views = CrossPromoteViewManager::Instance();
    std::weak_ptr<BaseCrossPromoteAd> weak = weak_from_this();
    auto opened = [weak] {
        // The cast is needed because RaiseOpening is protected and cannot be called here through a
        // base pointer.
        if (auto self = std::static_pointer_cast<CrossPromoteInterstitialAd>(weak.lock())) {
            self->RaiseOpening();
        }
    };
    auto closed = [weak] {
        if (auto self = std::static_pointer_cast<CrossPromoteInterstitialAd>(weak.lock())) {
            self->RaiseClosed();
        }
    };
    if (!views) { // the app is shutting down: nothing can open
        // With no opening before it, this makes the detail report a failed show.
        closed();
        return;
    }
    views->ShowView(shared_from_this(), opened, closed);
}

void CrossPromoteInterstitialAd::AfterLoad() {
    if (auto* views = CrossPromoteViewManager::Instance()) {
        views->SpawnView(shared_from_this());
    }
}

} // namespace framework::modules::advertising
