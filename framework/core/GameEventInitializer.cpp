/*
 * Hands a new EventMessenger to the ServiceLocator under its interface type, in a routine that
 * finishes without waiting for anything.
 */
#include "framework/core/GameEventInitializer.h"

#include "framework/core/EventMessenger.h"
#include "framework/core/ServiceLocator.h"

namespace framework::core {

engine::Routine GameEventInitializer::InitializeBody() {
    ServiceLocator::Add<IEventMessenger>(std::shared_ptr<IEventMessenger>(std::make_shared<EventMessenger>()),
                                         true, "default");
    co_return;
}

} // namespace framework::core
