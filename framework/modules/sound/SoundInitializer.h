#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace framework::modules::sound {

// Builds the sound manager on "[SoundManager]" with its pool and the manifest's sound table, applies the
// saved settings and registers it as the sound service.
class SoundInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
};

MENAGERIE_TYPE(SoundInitializer, "framework::modules::sound::SoundInitializer", core::ApplicationStartLoader)

} // namespace framework::modules::sound
