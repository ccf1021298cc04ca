#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/modules/advertising/BaseAdNetworkSetting.h"
#include "framework/modules/advertising/CrossPromoteAdNetwork.h"
#include "framework/modules/advertising/CrossPromoteInterstitialAdSetting.h"

namespace framework::modules::advertising {

// Creates the cross-promotion network with the interstitials of the running platform, and the view
// manager from its template.
class CrossPromoteAdNetworkSetting : public BaseAdNetworkSetting {
public:
    // The name of the view manager's prefab.
    std::string _viewManagerTemplate = "CrossPromoteViewManager";
    std::vector<std::shared_ptr<CrossPromoteInterstitialAdSetting>> andr_interstitial_ad_Setting;
    std::vector<std::shared_ptr<CrossPromoteInterstitialAdSetting>> ios_interstitial_ad_Setting;

    // The network the last Initialize made.
    const std::shared_ptr<CrossPromoteAdNetwork>& Network() const { return _network; }

    engine::Routine Initialize() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    std::shared_ptr<CrossPromoteAdNetwork> _network;
};

MENAGERIE_TYPE(CrossPromoteAdNetworkSetting, "framework::modules::advertising::CrossPromoteAdNetworkSetting",
               BaseAdNetworkSetting)

} // namespace framework::modules::advertising
