/*
 * Builds the network from configuration, registers it with the advertiser and looks for a view
 * manager, making one from the template if there is none, then marks the step as completed. The
 * order matters: the details are in the map before the network is registered, so the advertiser
 * receives it complete. No ad is loaded here, since that waits for the network's own Initialize.
 */
#include "framework/modules/advertising/CrossPromoteAdNetworkSetting.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/modules/advertising/CrossPromoteViewManager.h"
#include "framework/modules/advertising/CrossPromoteViewPrefabs.h"

namespace framework::modules::advertising {

engine::Routine CrossPromoteAdNetworkSetting::Initialize() {
    _network = std::make_shared<CrossPromoteAdNetwork>(networkId);
    bool android = engine::Application::Platform() == engine::RuntimePlatform::Android;
    // Any platform other than Android, a desktop included, takes the ios list.
    const auto& settings = android ? andr_interstitial_ad_Setting : ios_interstitial_ad_Setting;
    for (const auto& setting : settings) {
        if (!setting) {
            continue;
        }
        // For example, entries "a", "b", "a" give two details, and the third entry is only logged.
        if (_network->interstitials.Contains(setting->adId)) {
            engine::Log::Warning("[CrossPromote] The ad id \"" + setting->adId +
                                 "\" is declared twice; the first stays");
            continue;
        }
        auto detail = std::make_shared<CrossPromoteInterstitialAdDetail>();
        detail->adId = setting->adId;
        detail->adName = setting->adId;
        detail->setting = setting;
        // Seconds to wait before loading again, once a show has found that the last load failed.
        detail->adReloadTime = 10;
        _network->interstitials.TryAdd(setting->adId, detail);
    }
    if (advertiser) {
        advertiser->RegisterAdNetwork(_network);
    }

    // The manager outlives scene loads; one made by an earlier start-up stays the one.
    CrossPromoteViewPrefabs::Register();
    if (!engine::FindObjectOfType<CrossPromoteViewManager>(true)) {
        if (const engine::Prefab* prefab = engine::Prefab::Find(_viewManagerTemplate)) {
            engine::Instantiate(*prefab);
        } else {
            engine::Log::Error("[CrossPromote] The view manager template \"" + _viewManagerTemplate +
                               "\" is not a registered prefab");
        }
    }
    CrossPromoteViewManager::Instance();
    // Reached even when the template is missing, so a bad name is logged but Completed is still
    // set.
    Finish();
    co_return;
}

void CrossPromoteAdNetworkSetting::Reflect(engine::Visitor& visitor) {
    BaseAdNetworkSetting::Reflect(visitor);
    visitor.Field("_viewManagerTemplate", _viewManagerTemplate);
    visitor.Field("andr_interstitial_ad_Setting", andr_interstitial_ad_Setting);
    visitor.Field("ios_interstitial_ad_Setting", ios_interstitial_ad_Setting);
}

} // namespace framework::modules::advertising
