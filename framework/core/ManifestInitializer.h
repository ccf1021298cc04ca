#pragma once

#include <memory>

#include "framework/core/ApplicationStartLoader.h"
#include "framework/core/BaseScriptableManifest.h"

namespace framework::core {

// Registers the active manifest as IManifest; without one no manifest service exists.
class ManifestInitializer : public ApplicationStartLoader {
public:
    std::shared_ptr<BaseScriptableManifest> activeManifest;

    engine::Routine InitializeBody() override;
    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(ManifestInitializer, "framework::core::ManifestInitializer", ApplicationStartLoader)

} // namespace framework::core
