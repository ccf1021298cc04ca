#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace game::shop {

// Start-up step: keeps the screen awake and creates the game data holder with the energy step it depends on.
class GameManagerInitializer : public framework::core::ApplicationStartLoader {
public:
    std::vector<engine::Type> DependenciesType() const override;
    engine::Routine InitializeBody() override;
};

MENAGERIE_TYPE(GameManagerInitializer, "game::shop::GameManagerInitializer",
               framework::core::ApplicationStartLoader)

} // namespace game::shop
