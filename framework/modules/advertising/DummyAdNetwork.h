#pragma once

#include <string>

#include "framework/modules/advertising/AdNetwork.h"

namespace framework::modules::advertising {

// The test network: answers every request at once, during the call, from its switches.
class DummyAdNetwork : public AdNetwork {
public:
    explicit DummyAdNetwork(std::string adNetworkId) : AdNetwork(std::move(adNetworkId)) {}

    bool availableBanner = true;
    bool availableInterstitial = true;
    bool availableRewarded = true;
    bool bannerShowSuccess = true;
    bool interstitialShowSuccess = true;
    bool rewardAdShowSuccess = true;
    // Taken from the setting; nothing reads them.
    std::string bannerId;
    std::string interstitialId;
    std::string rewardAdId;

    void Initialize() override {}
    void GrantDataPrivacyConsent() override { _consentStatus = ConsentStatus::Granted; }
    void RevokeDataPrivacyConsent() override { _consentStatus = ConsentStatus::Revoked; }
    bool IsAdAvailable(AdShowType adShowType, const std::string& adId) override;
    void ShowAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) override;
    void HideAd(AdShowType adShowType, const std::string& adId, ShowAdCallback callback) override;

    // Report again to the last stored callback, as a shown ad of that kind would.
    void ShowBanner();
    void ShowInterstitial();
    void ShowRewardAd();
    void HideBanner();
    bool IsBannerAdAvailable() const { return availableBanner; }
    bool IsInterstitialAdAvailable() const { return availableInterstitial; }
    bool IsRewardAdAdAvailable() const { return availableRewarded; }

private:
    ShowAdCallback _callback;
};

} // namespace framework::modules::advertising
