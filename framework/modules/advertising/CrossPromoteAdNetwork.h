#pragma once

#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/modules/advertising/AdNetwork.h"
#include "framework/modules/advertising/CrossPromoteInterstitialAdDetail.h"

namespace framework::modules::advertising {

// Serves interstitials made entirely from its own configuration: one creative per ad id is loaded ahead
// of time and shown full screen through the cross-promotion views. Banners, rewarded ads and the other
// kinds are not served.
class CrossPromoteAdNetwork : public AdNetwork, public std::enable_shared_from_this<CrossPromoteAdNetwork> {
public:
    static constexpr const char* NotInitialized = "Please call initialize first!!!";
    static constexpr const char* NotSupported = "Ad type is not supported";
    static constexpr const char* OnlyBanners = "Can only hide Banner Ads";
    // How long after Initialize the first loads start.
    static constexpr float PreloadDelay = 0.5f;

    explicit CrossPromoteAdNetwork(std::string adNetworkId) : AdNetwork(std::move(adNetworkId)) {}

    engine::OrderedMap<std::string, std::shared_ptr<CrossPromoteInterstitialAdDetail>> interstitials;
    bool hasInitialized = false;

    void Initialize() override;
    void GrantDataPrivacyConsent() override {}
    void RevokeDataPrivacyConsent() override {}
    bool IsAdAvailable(AdShowType adShowType, const std::string& adId) override;
    void ShowAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) override;
    void HideAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) override;

private:
    static engine::Routine Preload(std::shared_ptr<CrossPromoteAdNetwork> self);
    CrossPromoteInterstitialAdDetail* Detail(const std::string& adId);
};

} // namespace framework::modules::advertising
