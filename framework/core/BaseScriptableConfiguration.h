/*
 * Joins the asset base with the configuration interface, giving derived configurations cloning by
 * the asset database.
 */
#pragma once

#include "framework/core/IConfiguration.h"
#include "framework/core/VorlaneAsset.h"

namespace framework::core {

// Base of configuration assets held by the manifest.
class BaseScriptableConfiguration : public VorlaneAsset, public virtual IConfiguration {
public:
    std::shared_ptr<engine::Reflectable> Clone() override;
    // Does nothing by default; a derived class overrides it to copy.
    void DeepCopy(engine::Reflectable* original, const std::vector<std::any>& customParams) override {}
};

MENAGERIE_TYPE(BaseScriptableConfiguration, "framework::core::BaseScriptableConfiguration", VorlaneAsset,
               IConfiguration)

} // namespace framework::core
