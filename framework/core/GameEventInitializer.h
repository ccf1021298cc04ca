#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace framework::core {

// Creates the event messenger and registers it as IEventMessenger.
class GameEventInitializer : public ApplicationStartLoader {
public:
    engine::Routine InitializeBody() override;
};

MENAGERIE_TYPE(GameEventInitializer, "framework::core::GameEventInitializer", ApplicationStartLoader)

} // namespace framework::core
