#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/modules/advertising/CrossPromoteInterstitialAd.h"
#include "framework/modules/advertising/ShowAdResult.h"

namespace framework::modules::advertising {

// One cross-promotion ad id of the network: its current ad, reloaded with a fresh creative after every
// close, and the caller waiting for the next opening.
class CrossPromoteInterstitialAdDetail
    : public std::enable_shared_from_this<CrossPromoteInterstitialAdDetail> {
public:
    static constexpr const char* FailedToShow = "Ad failed to show";

    std::string adName;
    std::string adId;
    float adReloadTime = 10;
    std::shared_ptr<CrossPromoteInterstitialAd> interstitialAd;
    bool hasFailedToLoad = false;
    std::shared_ptr<ICrossPromoteAdSetting> setting;

    ~CrossPromoteInterstitialAdDetail();

    // A new ad with a new creative, replacing the current one.
    void Initialize();
    void Show(ShowAdCallback callback);
    void Destroy();
    bool IsReloading() const { return _isReloading; }

private:
    void Unsubscribe();
    void OnLoaded() { hasFailedToLoad = false; }
    void OnFailedToLoad() { hasFailedToLoad = true; }
    void OnOpening();
    void OnClosed();
    static engine::Routine Reload(std::shared_ptr<CrossPromoteInterstitialAdDetail> self);

    ShowAdCallback _callback;
    bool _isReloading = false;
    int _tokens[4] = {0, 0, 0, 0};
};

} // namespace framework::modules::advertising
