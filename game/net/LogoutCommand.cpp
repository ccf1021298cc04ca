#include "game/net/LogoutCommand.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/core/FrameEventRunner.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/MainThreadEventRunner.h"
#include "framework/core/ServiceLocator.h"

namespace game::net {

void LogoutCommand::ProcessLogout() {
    using framework::core::ServiceLocator;
    if (auto* storage = ServiceLocator::Get<framework::core::IPersistentStorage>("default")) {
        storage->DeleteGlobalData();
        storage->DeleteAllProfileData();
    } else {
        engine::Log::Error("[Logout] No persistent storage is registered; nothing stored was deleted");
    }
    // The dialog manager of the presentation module is purged by that module's own teardown, when present.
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
