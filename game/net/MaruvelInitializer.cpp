#include "game/net/MaruvelInitializer.h"

#include "game/net/StepDependencies.h"

namespace game::net {

std::vector<engine::Type> MaruvelInitializer::DependenciesType() const {
    return StepDependencies::ByName({"framework::core::PersistentStorageInitializer",
                                     "framework::core::ManifestInitializer",
                                     "framework::modules::actor::ActorManagerInitializer",
                                     "framework::modules::sound::SoundInitializer"});
}

engine::Routine MaruvelInitializer::InitializeBody() {
    co_return;
}

} // namespace game::net
