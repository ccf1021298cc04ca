/*
 * Starts the dialog manager and then publishes it as the "default" dialog service, in one pass
 * without waiting. The manager listens to scene events before the service locator can hand it out.
 */
#include "framework/modules/dialogs/DialogInitializer.h"

#include "engine/core/Log.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/dialogs/DialogManager.h"

namespace framework::modules::dialogs {

engine::Routine DialogInitializer::InitializeBody() {
    if (auto* manager = DialogManager::Instance()) {
        manager->Initialize();
        core::ServiceLocator::Add<IDialogManager>(static_cast<IDialogManager*>(manager), false, "default");
    } else {
        engine::Log::Error("[Dialog] The dialog manager cannot be created while the app shuts down");
    }
    co_return;
}

} // namespace framework::modules::dialogs
