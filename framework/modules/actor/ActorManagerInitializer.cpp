/*
 * Creates the actor registry and offers it through the service locator as IActorManager.
 */
#include "framework/modules/actor/ActorManagerInitializer.h"

#include "framework/core/ServiceLocator.h"
#include "framework/modules/actor/ActorManager.h"

namespace framework::modules::actor {

engine::Routine ActorManagerInitializer::InitializeBody() {
    core::ServiceLocator::Add<IActorManager>(std::make_shared<ActorManager>(), true, "default");
    // Nothing is awaited; this statement makes the body a coroutine.
    co_return;
}

} // namespace framework::modules::actor
