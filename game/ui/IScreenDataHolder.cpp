/*
 * Asks the service locator on each call, so callers must handle a null result.
 */
#include "game/ui/IScreenDataHolder.h"

#include "framework/core/ServiceLocator.h"

namespace game::ui {

IScreenDataHolder* IScreenDataHolder::Get() {
    return framework::core::ServiceLocator::Get<IScreenDataHolder>("default");
}

} // namespace game::ui
