/*
 * Creates the dummy network from this setting, gives it the ad ids of the running platform and
 * hands it to the advertiser. The routine waits for nothing, so it runs to its end without a pause
 * once started.
 */
#include "framework/modules/advertising/DummyAdNetworkSetting.h"

#include "engine/core/Application.h"
#include "framework/modules/advertising/DummyAdNetwork.h"

namespace framework::modules::advertising {

engine::Routine DummyAdNetworkSetting::Initialize() {
    auto network = std::make_shared<DummyAdNetwork>(networkId);
    bool android = engine::Application::Platform() == engine::RuntimePlatform::Android;
    // Android is the only platform tested for, so every other one, including a desktop, takes the
    // iOS ids.
    network->bannerId = android ? banner_andr_id : banner_ios_id;
    network->interstitialId = android ? interstitial_andr_id : interstitial_ios_id;
    network->rewardAdId = android ? rewardedAd_andr_id : rewardedAd_ios_id;
    // Without an advertiser the network is released when the routine ends, yet Finish is still
    // reached.
    if (advertiser) {
        advertiser->RegisterAdNetwork(network);
    }
    // Called after the registration, so the network is already with the advertiser when the
    // setting reports that it is done.
    Finish();
    co_return;
}

void DummyAdNetworkSetting::Reflect(engine::Visitor& visitor) {
    BaseAdNetworkSetting::Reflect(visitor);
    visitor.Field("banner_andr_id", banner_andr_id);
    visitor.Field("banner_ios_id", banner_ios_id);
    visitor.Field("interstitial_andr_id", interstitial_andr_id);
    visitor.Field("interstitial_ios_id", interstitial_ios_id);
    visitor.Field("rewardedAd_andr_id", rewardedAd_andr_id);
    visitor.Field("rewardedAd_ios_id", rewardedAd_ios_id);
}

} // namespace framework::modules::advertising
