/*
 * Holds an ad id and its creatives, filled by reflection and lent out by reference through
 * ICrossPromoteAdSetting, so a reader must keep the setting alive while it uses them.
 */
#pragma once

#include "framework/modules/advertising/ICrossPromoteAdSetting.h"

namespace framework::modules::advertising {

class BaseCrossPromoteAdSetting : public engine::Reflectable, public ICrossPromoteAdSetting {
public:
    std::string adId;
    // May be empty; the ad then reports a failed load.
    std::vector<CreativeData> creatives;

    const std::string& AdId() const override { return adId; }
    const std::vector<CreativeData>& Creatives() const override { return creatives; }

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("adId", adId);
        visitor.Field("creatives", creatives);
    }
};

MENAGERIE_TYPE(BaseCrossPromoteAdSetting, "framework::modules::advertising::BaseCrossPromoteAdSetting")

} // namespace framework::modules::advertising
