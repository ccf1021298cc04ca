/*
 * Hooks into the application's start through ApplicationStartLoader, with InitializeBody as the
 * one step it supplies.
 */
#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace framework::modules::actor {

// Registers the actor registry.
class ActorManagerInitializer : public core::ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
};

MENAGERIE_TYPE(ActorManagerInitializer, "framework::modules::actor::ActorManagerInitializer",
               core::ApplicationStartLoader)

} // namespace framework::modules::actor
