/*
 * Holds the social configuration: SocialManager::RateUrl picks a rate link from it by platform,
 * and SocialNetworkInitializer runs its module settings. Both hold the same object, so a change
 * made to it is seen by the manager and the initializer alike.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/BaseScriptableConfiguration.h"
#include "framework/modules/social/BaseSocialNetworkSetting.h"

namespace framework::modules::social {

// The application's store and rate links and the networks to create.
class SocialSetting : public core::BaseScriptableConfiguration {
public:
    std::string androidRateUrl;
    std::string iosRateUrl;
    std::string androidStoreUrl;
    std::string iosStoreUrl;
    std::string version;
    // The order matters to GetSetting, which takes the first match.
    std::vector<std::shared_ptr<BaseSocialNetworkSetting>> moduleSettings;

    // The first module setting that is an M.
    template <class M> std::shared_ptr<M> GetSetting() const {
        for (const auto& setting : moduleSettings) {
            // The cast also accepts classes derived from M, and it gives null for a null entry,
            // which is thus skipped.
            if (auto match = std::dynamic_pointer_cast<M>(setting)) {
                return match;
            }
        }
        return nullptr;
    }

    void DeepCopy(engine::Reflectable* original, const std::vector<std::any>& customParams) override {
        core::BaseScriptableConfiguration::DeepCopy(original, {});
    }
    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(SocialSetting, "framework::modules::social::SocialSetting", core::BaseScriptableConfiguration)

} // namespace framework::modules::social
