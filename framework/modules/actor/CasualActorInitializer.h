#pragma once

#include <string>
#include <vector>

#include "framework/core/BaseLoader.h"

namespace framework::modules::actor {

// Builds one actor (the player's) from its saved state, or from its settings when the profile has
// none, and registers it with the actor registry.
class CasualActorInitializer : public core::BaseLoader {
public:
    engine::Routine InitializeBody() override;
    std::vector<engine::Type> DependenciesType() const override;
    void Reflect(engine::Visitor& visitor) override;

    std::string actorId;
};

MENAGERIE_TYPE(CasualActorInitializer, "framework::modules::actor::CasualActorInitializer", core::BaseLoader)

} // namespace framework::modules::actor
