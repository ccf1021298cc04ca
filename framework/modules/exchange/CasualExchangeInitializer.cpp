/*
 * Builds two exchange chains and publishes them behind one manager, where callers pick a chain by
 * its process id. The body looks up the services, takes the item and rate tables from the manifest
 * and hands them to the modules it creates. Both chains share the steps from checking the request
 * to opening the reward; the full one then adds two more, for the inventory and for storage.
 */
#include "framework/modules/exchange/CasualExchangeInitializer.h"

#include "framework/core/IManifest.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ManifestInitializer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/advertising/AdvertiseInitializer.h"
#include "framework/modules/exchange/AddToInventoryExchangeModule.h"
#include "framework/modules/exchange/BeginExchangeModule.h"
#include "framework/modules/exchange/CurrencyExchangeModule.h"
#include "framework/modules/exchange/DummyRuntimePriceModificator.h"
#include "framework/modules/exchange/ExchangeHandler.h"
#include "framework/modules/exchange/ExchangeManager.h"
#include "framework/modules/exchange/ExchangeRateTable.h"
#include "framework/modules/exchange/IAPExchangeModule.h"
#include "framework/modules/exchange/OpenRewardExchangeModule.h"
#include "framework/modules/exchange/SaveActorExchangeModule.h"
#include "framework/modules/exchange/VirtualItemExchangeModule.h"
#include "framework/modules/exchange/WatchAdExchangeModule.h"
#include "framework/modules/purchasing/PurchasingInitializer.h"

namespace framework::modules::exchange {

std::vector<engine::Type> CasualExchangeInitializer::DependenciesType() const {
    // The body reads these services once and passes the pointers on to the modules, so one
    // registered later would stay null in the chains.
    return {engine::Type::Of<advertising::AdvertiseInitializer>(),
            engine::Type::Of<purchasing::PurchasingInitializer>(),
            engine::Type::Of<core::ManifestInitializer>()};
}

engine::Routine CasualExchangeInitializer::InitializeBody() {
    auto* manifest = core::ServiceLocator::Get<core::IManifest>("default");
    auto* purchaser = core::ServiceLocator::Get<purchasing::IPurchaser>("default");
    auto* advertiser = core::ServiceLocator::Get<advertising::IAdvertiser>("default");
    auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default");
    std::shared_ptr<core::VirtualItemDatabase> items =
        manifest ? manifest->GetTable<core::VirtualItemDatabase>() : nullptr;
    // Without this table BeginExchangeModule can find a rate only in a seller's customRate; other
    // requests fail with NoProductAvailable.
    std::shared_ptr<ExchangeRateTable> rates = manifest ? manifest->GetTable<ExchangeRateTable>() : nullptr;

    // The first six steps of both chains; each handler gets module objects of its own.
    auto paying = [&](ExchangeHandler& handler) {
        // The order matters: BeginExchangeModule turns the null start value into the rate's fee,
        // and a payment step placed ahead of it would find no fee to charge.
        handler.AddModule(std::make_shared<BeginExchangeModule>(rates))
            .AddModule(std::make_shared<IAPExchangeModule>(purchaser))
            .AddModule(std::make_shared<WatchAdExchangeModule>(advertiser))
            .AddModule(std::make_shared<CurrencyExchangeModule>(
                rates, std::make_shared<DummyRuntimePriceModificator>()))
            .AddModule(std::make_shared<VirtualItemExchangeModule>(
                rates, std::make_shared<DummyRuntimePriceModificator>()))
            .AddModule(std::make_shared<OpenRewardExchangeModule>(items, rates));
    };
    auto full = std::make_shared<ExchangeHandler>(ExchangeHandler::EXCHANGE_PROCESS_FULL);
    paying(*full);
    // These come last because the inventory step adds what a result lists, so the earlier steps
    // must have produced that result.
    full->AddModule(std::make_shared<AddToInventoryExchangeModule>())
        .AddModule(std::make_shared<SaveActorExchangeModule>(storage));
    auto noAddInventory =
        std::make_shared<ExchangeHandler>(ExchangeHandler::EXCHANGE_PROCESS_NO_ADD_INVENTORY);
    // Separate module objects also mean separate events, so a report from one chain cannot advance
    // the other while both are running.
    paying(*noAddInventory);

    auto manager = std::make_shared<ExchangeManager>();
    manager->AddHandler(full).AddHandler(noAddInventory);
    core::ServiceLocator::Add<IExchangeManager>(std::shared_ptr<IExchangeManager>(manager), true, "default");
    // Purchases bought in an earlier run but never taken are offered again once the purchase
    // service and the exchange exist, to every listener added so far; nothing else does it.
    if (purchaser) {
        purchaser->CheckForPendingPurchased();
    }
    co_return;
}

} // namespace framework::modules::exchange
