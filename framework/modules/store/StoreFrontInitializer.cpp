/*
 * Assembles the store front during application start and publishes it through the service locator.
 * The manifest supplies the item table and the configuration, and the profile storage supplies the
 * saved stock and the pending transactions. Each part is attached to the store front before it is
 * registered. A missing manifest or storage does not stop the start: defaults are used or the
 * restore is skipped.
 */
#include "framework/modules/store/StoreFrontInitializer.h"

#include "framework/core/IManifest.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/PersistentStorageInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/exchange/ExchangeHandler.h"
#include "framework/modules/inventory/Inventory.h"
#include "framework/modules/inventory/InventoryExtensions.h"
#include "framework/modules/purchasing/PurchasingInitializer.h"
#include "framework/modules/store/StoreFront.h"
#include "framework/modules/store/StoreFrontExtensions.h"

namespace framework::modules::store {

std::vector<engine::Type> StoreFrontInitializer::DependenciesType() const {
    // InitializeBody looks up the storage and the manifest, so their initializers are named here
    // as prerequisites.
    return {engine::Type::Of<core::PersistentStorageInitializer>(),
            engine::Type::Of<purchasing::PurchasingInitializer>(),
            engine::Type::Of<core::ManifestInitializer>()};
}

engine::Routine StoreFrontInitializer::InitializeBody() {
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default");
    std::shared_ptr<core::VirtualItemDatabase> items =
        manifest ? manifest->GetTable<core::VirtualItemDatabase>() : nullptr;
    std::shared_ptr<StoreFrontSetting> setting =
        manifest ? manifest->GetConfig<StoreFrontSetting>() : nullptr;
    // Without a configuration the defaults apply: no categories, and refreshStoreOnOpen is false,
    // so saved stock is still restored when there is storage.
    if (!setting) {
        setting = std::make_shared<StoreFrontSetting>();
    }

    auto stock = std::make_shared<inventory::Inventory>(StoreInventoryName, items);
    // Restored before stocking, so details that check first do not stock what the saved stock holds.
    if (!setting->refreshStoreOnOpen && storage) {
        inventory::InventoryExtensions::Load(*stock, *storage);
    }
    auto storeFront = std::make_shared<StoreFront>();
    storeFront->SetExchangeProcessId(exchange::ExchangeHandler::EXCHANGE_PROCESS_NO_ADD_INVENTORY);
    storeFront->SetInventory(stock);
    storeFront->Configuration(setting, items);
    if (storage) {
        StoreFrontExtensions::Load(*storeFront, *storage);
    }
    // Registered last, so a lookup of IStoreFront finds this object with its stock, settings and
    // pending list in place.
    core::ServiceLocator::Add<IStoreFront>(std::shared_ptr<IStoreFront>(storeFront), false, "default");
    co_return;
}

} // namespace framework::modules::store
