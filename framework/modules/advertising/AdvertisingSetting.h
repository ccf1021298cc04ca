#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/BaseScriptableConfiguration.h"
#include "framework/modules/advertising/AdPlacement.h"
#include "framework/modules/advertising/BaseAdNetworkSetting.h"

namespace framework::modules::advertising {

// The advertising configuration: one setting per network, the placements and the permission keys
// the player's permission map starts with.
class AdvertisingSetting : public core::BaseScriptableConfiguration {
public:
    std::vector<std::shared_ptr<BaseAdNetworkSetting>> moduleSettings;
    std::vector<std::shared_ptr<AdPlacement>> placements;
    std::vector<std::string> permissions;

    // The first network setting that is an M and not a destroyed asset.
    template <class M> std::shared_ptr<M> GetSetting() const {
        for (const auto& setting : moduleSettings) {
            if (auto typed = std::dynamic_pointer_cast<M>(setting); typed && !setting->IsDestroyed()) {
                return typed;
            }
        }
        return nullptr;
    }

    void DeepCopy(engine::Reflectable* original, const std::vector<std::any>& customParams) override {
        core::BaseScriptableConfiguration::DeepCopy(original, {});
    }

    void Reflect(engine::Visitor& visitor) override {
        core::BaseScriptableConfiguration::Reflect(visitor);
        visitor.Field("moduleSettings", moduleSettings);
        visitor.Field("placements", placements);
        visitor.Field("permissions", permissions);
    }
};

MENAGERIE_TYPE(AdvertisingSetting, "framework::modules::advertising::AdvertisingSetting",
               core::BaseScriptableConfiguration)

} // namespace framework::modules::advertising
