#pragma once

#include <string>

#include "framework/modules/advertising/BaseAdNetworkSetting.h"

namespace framework::modules::advertising {

// Creates the test network with the ad ids of the running platform.
class DummyAdNetworkSetting : public BaseAdNetworkSetting {
public:
    std::string banner_andr_id;
    std::string banner_ios_id;
    std::string interstitial_andr_id;
    std::string interstitial_ios_id;
    std::string rewardedAd_andr_id;
    std::string rewardedAd_ios_id;

    engine::Routine Initialize() override;
    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(DummyAdNetworkSetting, "framework::modules::advertising::DummyAdNetworkSetting",
               BaseAdNetworkSetting)

} // namespace framework::modules::advertising
