/*
 * Gives the start-up loader a single step to wait on in place of four separate ones; it does no
 * work of its own beyond a log line.
 */
#include "game/net/MaruvelInitializer.h"

#include "engine/core/Log.h"
#include "game/net/StepDependencies.h"

namespace game::net {

std::vector<engine::Type> MaruvelInitializer::DependenciesType() const {
    return StepDependencies::ByName({"framework::core::PersistentStorageInitializer",
                                     "framework::core::ManifestInitializer",
                                     "framework::modules::actor::ActorManagerInitializer",
                                     "framework::modules::sound::SoundInitializer"});
}

engine::Routine MaruvelInitializer::InitializeBody() {
    engine::Log::Info("[Startup] The join step completed");
    // The co_return makes this body a coroutine, which a function returning a Routine without
    // awaiting anything still needs.
    co_return;
}

} // namespace game::net
