#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reflect.h"
#include "framework/modules/advertising/AdNetworkChooseType.h"
#include "framework/modules/advertising/AdShowType.h"
#include "framework/modules/advertising/IntervalType.h"
#include "framework/modules/advertising/PlacementAdNetworkDetail.h"

namespace framework::modules::advertising {

// A named spot where the game may show an ad, as configured. The advertiser holds the configured
// objects themselves, so the trigger counter lives on them for the life of the process.
class AdPlacement : public engine::Reflectable {
public:
    std::string id;
    IntervalType intervalType = IntervalType::Percentage;
    // Percentage: the chance (0 to 1) that a trigger goes on; Frequency: every interval-th trigger goes on.
    float interval = 0;
    AdNetworkChooseType chooseType = AdNetworkChooseType::Sequences;
    AdShowType showType = AdShowType::Banner;
    bool enable = false;
    // The trigger counter of Frequency thinning; changed at run time, never saved.
    float currentInterval = 0;
    std::vector<PlacementAdNetworkDetail> adNetworks;
    // Permission key to the minimum value the player must hold.
    engine::OrderedMap<std::string, float> permissions;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("id", id);
        visitor.Field("intervalType", intervalType);
        visitor.Field("interval", interval);
        visitor.Field("chooseType", chooseType);
        visitor.Field("showType", showType);
        visitor.Field("enable", enable);
        visitor.Field("currentInterval", currentInterval);
        visitor.Field("adNetworks", adNetworks);
        visitor.Field("permissions", permissions);
    }
};

MENAGERIE_TYPE(AdPlacement, "framework::modules::advertising::AdPlacement")

} // namespace framework::modules::advertising
