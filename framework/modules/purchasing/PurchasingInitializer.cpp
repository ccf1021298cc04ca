/*
 * Brings purchasing up in a fixed order: product table, remote services, purchaser, saved state,
 * store start, registration. The start-up routine and the remote services' task meet through a
 * shared flag, which the task's callback clears. A failed service start does not stop the
 * sequence; the purchaser is still created and registered.
 */
#include "framework/modules/purchasing/PurchasingInitializer.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/RemoteServices.h"
#include "framework/core/IManifest.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/purchasing/ProductDatabase.h"
#include "framework/modules/purchasing/PurchasingExtensions.h"
#include "framework/modules/purchasing/StorePurchaser.h"

namespace framework::modules::purchasing {

// InitializeBody reads both the manifest and the storage from the service locator, so their
// initializers are named as dependencies.
std::vector<engine::Type> PurchasingInitializer::DependenciesType() const {
    return {engine::Type::Of<core::PersistentStorageInitializer>(),
            engine::Type::Of<core::ManifestInitializer>()};
}

engine::Task<> PurchasingInitializer::WaitForServiceInitialize(std::function<void()> callback) {
    engine::services::InitializationOptions options;
    options.SetEnvironmentName("production");
    try {
        co_await engine::services::RemoteServices::InitializeAsync(options);
    } catch (const std::exception& error) {
        // The exception ends here so that the callback below still runs; InitializeBody waits for
        // that callback before it goes on.
        engine::Log::Error(error.what());
    }
    if (callback) {
        callback();
    }
}

engine::Routine PurchasingInitializer::InitializeBody() {
    std::shared_ptr<ProductDatabase> table;
    if (auto* manifest = core::ServiceLocator::Get<core::IManifest>("default")) {
        table = manifest->GetTable<ProductDatabase>();
    }
    // An empty table still counts as a table, so Initialize goes on to the store instead of
    // reporting NoProductsAvailable at once.
    if (!table) {
        table = std::make_shared<ProductDatabase>();
    }

    // The flag is on the heap and owned by both lambdas, so it stays valid for whichever of them
    // is used last.
    auto waiting = std::make_shared<bool>(true);
    auto done = [waiting] { *waiting = false; };
    WaitForServiceInitialize(done);
    auto stillWaiting = [waiting] { return *waiting; };
    co_await engine::WaitWhile(stillWaiting);

    auto purchaser = std::make_shared<StorePurchaser>();
    purchaser->SetProductDatabase(table);
    // Saved state is loaded before the store starts, because a purchase delivered at start needs
    // the pending list and the granted ids in place.
    if (auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default")) {
        PurchasingExtensions::Load(*purchaser, *storage);
    }
    purchaser->Initialize();
    core::ServiceLocator::Add<IPurchaser>(std::shared_ptr<IPurchaser>(purchaser), true, "default");
}

} // namespace framework::modules::purchasing
