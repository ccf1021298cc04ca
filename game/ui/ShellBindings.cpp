/*
 * Plugs screen-side functions into the network layer's handler slots, so that layer can show
 * messages, end a session and get an image downloader without including screen code. Install fills
 * three slots and Uninstall sets the same three to null.
 */
#include "game/ui/ShellBindings.h"

#include "engine/core/Log.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkInitializer.h"
#include "game/net/NetworkManager.h"
#include "game/ui/BlockChainImageDownloader.h"
#include "game/ui/LoginViewController.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

void ShellBindings::Install() {
    game::net::NetworkManager::SetAlertTextHandler(
        [](const std::string& message, std::function<void()> onClose, bool autoClose) {
            // The view manager is looked up for each message, not captured at installation,
            // because it changes with the scene. Without one the text goes to the log.
            if (ViewManager* viewManager = ViewManager::Instance()) {
                viewManager->ShowAlertText(message, std::move(onClose), autoClose);
            } else {
                engine::Log::Warning("[Network] " + message);
            }
        });
    game::net::NetworkManager::SetSessionEndedHandler(&LoginViewController::ReturnAfterSessionEnded);
    game::net::NetworkInitializer::SetImageDownloaderFactory([] {
        auto downloader = std::make_shared<BlockChainImageDownloader>();
        // The locator and the caller share this one downloader.
        framework::core::ServiceLocator::Add<BlockChainImageDownloader>(downloader, true, "default");
        return downloader;
    });
}

// A handler added to Install needs its reset here too.
void ShellBindings::Uninstall() {
    game::net::NetworkManager::SetAlertTextHandler(nullptr);
    game::net::NetworkManager::SetSessionEndedHandler(nullptr);
    game::net::NetworkInitializer::SetImageDownloaderFactory(nullptr);
}

} // namespace game::ui
