#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::advertising {

// Which view serves which ad kind.
class CrossPromoteViewData : public engine::Reflectable {
public:
    // The short class name of the ad kind ("CrossPromoteInterstitialAd").
    std::string name;
    // The name of the prefab the view is built from; its root carries the view.
    std::string adView;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("name", name);
        visitor.Field("adView", adView);
    }
};

MENAGERIE_TYPE(CrossPromoteViewData, "framework::modules::advertising::CrossPromoteViewData")

} // namespace framework::modules::advertising
