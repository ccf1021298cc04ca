/*
 * Resolves names to registered types in the order given, so the result is shorter than the list
 * when a name is unknown.
 */
#include "game/net/StepDependencies.h"

#include <string>

#include "engine/core/Log.h"

namespace game::net {

std::vector<engine::Type> StepDependencies::ByName(std::initializer_list<const char*> names) {
    std::vector<engine::Type> types;
    for (const char* name : names) {
        engine::Type type = engine::Type::FromName(name);
        if (type) {
            types.push_back(type);
        } else {
            engine::Log::Error(std::string("[Loader] The start-up step type ") + name + " is not registered");
        }
    }
    return types;
}

} // namespace game::net
