/*
 * Carries out a logout as one fixed sequence: stored data is deleted, the dialog and event-runner
 * singletons are purged, the service registry is emptied and scene 0 is loaded. A missing storage
 * is logged and does not stop the rest.
 */
#include "game/net/LogoutCommand.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/MainThreadEventRunner.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/dialogs/DialogManager.h"

namespace game::net {

void LogoutCommand::ProcessLogout() {
    using framework::core::ServiceLocator;
    // The storage is itself found through ServiceLocator, so this has to come before the Clear()
    // below.
    if (auto* storage = ServiceLocator::Get<framework::core::IPersistentStorage>("default")) {
        storage->DeleteGlobalData();
        storage->DeleteAllProfileData();
    } else {
        engine::Log::Error("[Logout] No persistent storage is registered; nothing stored was deleted");
    }
    // Purged rather than destroyed, so the next start-up makes and registers a fresh one.
    if (auto* dialogs = framework::modules::dialogs::DialogManager::Instance()) {
        dialogs->Purged();
    }
    if (auto* runner = framework::core::MainThreadEventRunner::Instance()) {
        runner->Purged();
    }
    if (auto* runner = framework::core::FrameEventRunner::Instance()) {
        runner->Purged();
    }
    ServiceLocator::Clear();
    engine::SceneManager::LoadScene(0);
}

} // namespace game::net
