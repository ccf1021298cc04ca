/*
 * Passes a login token on to the default network manager, and drops it when none is registered.
 */
#include "game/ui/JSNativeEventListener.h"

#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"

namespace game::ui {

void JSNativeEventListener::GetMessageLoginSuccess(const std::string& token) {
    if (auto* network = framework::core::ServiceLocator::Get<game::net::NetworkManager>("default")) {
        network->LoginOreWebGLSuccess(token);
    }
}

} // namespace game::ui
