/*
 * Holds the analytics back-end settings as a reflected configuration and finds one of them by
 * type. AnalyticsInitializer reads the list at start-up.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/BaseScriptableConfiguration.h"
#include "framework/modules/analytics/BaseAnalyticNetworkSetting.h"

namespace framework::modules::analytics {

// The analytics back ends to create.
class AnalyticSetting : public core::BaseScriptableConfiguration {
public:
    std::vector<std::shared_ptr<BaseAnalyticNetworkSetting>> moduleSettings;

    // The first module setting that is an M.
    template <class M> std::shared_ptr<M> GetSetting() const {
        // The cast gives null for an empty entry, so gaps in the list are passed over. A setting
        // of a class derived from M matches too, and list order decides between several matches.
        for (const auto& setting : moduleSettings) {
            if (auto match = std::dynamic_pointer_cast<M>(setting)) {
                return match;
            }
        }
        return nullptr;
    }

    void DeepCopy(engine::Reflectable* original, const std::vector<std::any>& customParams) override {
        // The base copies with an empty parameter list; customParams is not handed on.
        core::BaseScriptableConfiguration::DeepCopy(original, {});
    }
    void Reflect(engine::Visitor& visitor) override {
        core::BaseScriptableConfiguration::Reflect(visitor);
        visitor.Field("moduleSettings", moduleSettings);
    }
};

MENAGERIE_TYPE(AnalyticSetting, "framework::modules::analytics::AnalyticSetting",
               core::BaseScriptableConfiguration)

} // namespace framework::modules::analytics
