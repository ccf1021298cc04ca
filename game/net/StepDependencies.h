#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Type.h"

namespace game::net {

// Declared dependency types of the game's start-up steps, by registered name: the steps they name live in
// framework modules this one does not link against directly. A name that is not registered is left out with
// an error in the log, so a missing module shows up instead of silently reordering start-up.
class StepDependencies {
public:
    static std::vector<engine::Type> ByName(std::initializer_list<const char*> names);
};

} // namespace game::net
