/*
 * Builds a small economy for tests and publishes it through the process-wide service locator.
 * Construction links the tables to the manifest and the test network to the advertiser; Register()
 * then publishes the services and starts the exchange. Item, Rate and Product fill the shared
 * tables, and may be called before or after Register(). A trade reports through the callbacks of
 * an Outcome, which the test reads afterwards. Keep one world alive at a time, because its
 * destructor clears the whole locator.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/CurrencyItem.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/advertising/AdPermission.h"
#include "framework/modules/advertising/Advertiser.h"
#include "framework/modules/advertising/DummyAdNetwork.h"
#include "framework/modules/econ/TempStorage.h"
#include "framework/modules/exchange/CasualExchangeInitializer.h"
#include "framework/modules/exchange/ExchangeRateTable.h"
#include "framework/modules/exchange/IExchangeManager.h"
#include "framework/modules/inventory/Inventory.h"
#include "framework/modules/purchasing/DummyPurchaser.h"
#include "framework/modules/purchasing/ProductDatabase.h"

namespace econ_testing {

namespace fw = framework;

// The services an exchange needs, registered under "default": a manifest with the item, rate and
// product tables, a persistent storage, a simulated purchaser and an advertiser with a test network.
// Needs a running TestApp (the purchaser answers on the frame runner).
class EconomyWorld {
public:
    EconomyWorld() {
        manifest->AddTable(items);
        manifest->AddTable(rates);
        manifest->AddTable(products);
        advertiser->Initialize(std::make_shared<fw::modules::advertising::AdPermission>());
        advertiser->RegisterAdNetwork(network);
    }
    // The body runs before the members are destroyed, so the locator is cleared while the storage
    // folder still exists.
    ~EconomyWorld() { fw::core::ServiceLocator::Clear(); }

    // Registers every service, then builds the exchange with its start-up step.
    void Register(bool withExchange = true) {
        using fw::core::ServiceLocator;
        ServiceLocator::Add<fw::core::IManifest>(std::static_pointer_cast<fw::core::IManifest>(manifest),
                                                 true, "default");
        // Publishes the storage that is open at this moment. A later storage.Reopen() makes a new
        // object and leaves this registration as it is.
        ServiceLocator::Add<fw::core::IPersistentStorage>(
            std::static_pointer_cast<fw::core::IPersistentStorage>(storage.Storage()), true, "default");
        ServiceLocator::Add<fw::modules::purchasing::IPurchaser>(
            std::static_pointer_cast<fw::modules::purchasing::IPurchaser>(purchaser), true, "default");
        ServiceLocator::Add<fw::modules::advertising::IAdvertiser>(
            std::static_pointer_cast<fw::modules::advertising::IAdvertiser>(advertiser), true, "default");
        // The purchaser starts before the exchange step, because that step offers purchases left
        // pending by an earlier run to the listeners.
        purchaser->Initialize();
        if (withExchange) {
            auto container = std::make_shared<fw::core::LoaderContainer>();
            container->Register(std::make_shared<fw::modules::exchange::CasualExchangeInitializer>());
            container->RunInitialize();
        }
    }
    // The exchange start-up step provides the manager, so call this after Register(true). The
    // caller does not own the pointer.
    fw::modules::exchange::IExchangeManager* Exchange() const {
        return fw::core::ServiceLocator::Get<fw::modules::exchange::IExchangeManager>("default");
    }

    // With `limited` set, `limit` caps what one inventory may hold: for Item("gem", true, 10), a
    // buyer holding 8 can take 2 more but not 3. The returned record is the one in the table, so a
    // test can go on changing it.
    template <class T = fw::core::CurrencyItem>
    std::shared_ptr<T> Item(const std::string& id, bool limited = false, float limit = 0) {
        auto record = std::make_shared<T>();
        record->id = id;
        record->limited = limited;
        record->limitedQuantity = limit;
        items->AddRecord(record);
        return record;
    }
    // Several rates may sell the same item. A buyer picks one by `exchangeId`, or asks by `itemId`
    // and leaves the choice to the lookup.
    std::shared_ptr<fw::modules::exchange::ExchangeRate>
    Rate(const std::string& exchangeId, const std::string& itemId,
         std::shared_ptr<fw::modules::exchange::IExchangeFee> fee) {
        auto rate = std::make_shared<fw::modules::exchange::ExchangeRate>();
        rate->exchangeId = exchangeId;
        rate->itemId = itemId;
        rate->fee = std::move(fee);
        rates->AddRecord(rate);
        return rate;
    }
    // Gives the product a store id for the running platform only: "gem_pack" becomes
    // "store.gem_pack".
    std::shared_ptr<fw::modules::purchasing::Product> Product(const std::string& id) {
        auto product = std::make_shared<fw::modules::purchasing::Product>();
        product->id = id;
        product->platformIds.push_back(
            fw::modules::purchasing::ProductPlatformInfo(engine::Application::Platform(), "store." + id));
        products->AddRecord(product);
        return product;
    }
    // All inventories share the one item table, so a limit set on a record holds for each of them
    // separately.
    std::shared_ptr<fw::modules::inventory::Inventory> NewInventory(const std::string& name) {
        return std::make_shared<fw::modules::inventory::Inventory>(name, items);
    }

    std::shared_ptr<fw::core::VirtualItemDatabase> items = std::make_shared<fw::core::VirtualItemDatabase>();
    std::shared_ptr<fw::modules::exchange::ExchangeRateTable> rates =
        std::make_shared<fw::modules::exchange::ExchangeRateTable>();
    std::shared_ptr<fw::modules::purchasing::ProductDatabase> products =
        std::make_shared<fw::modules::purchasing::ProductDatabase>();
    std::shared_ptr<fw::core::BaseScriptableManifest> manifest =
        std::make_shared<fw::core::BaseScriptableManifest>();
    TempStorage storage;
    // Must stay declared below `products`: members are initialized in declaration order, and this
    // one takes the pointer.
    std::shared_ptr<fw::modules::purchasing::DummyPurchaser> purchaser =
        std::make_shared<fw::modules::purchasing::DummyPurchaser>(products);
    std::shared_ptr<fw::modules::advertising::Advertiser> advertiser =
        std::make_shared<fw::modules::advertising::Advertiser>();
    // Placements refer to this network by the name "test".
    std::shared_ptr<fw::modules::advertising::DummyAdNetwork> network =
        std::make_shared<fw::modules::advertising::DummyAdNetwork>("test");
};

// What one exchange reported.
struct Outcome {
    // Tells a failed exchange from one still waiting, as `succeeded` is false in both cases.
    bool done = false;
    bool succeeded = false;
    int32_t code = 0;
    std::string message;
    std::shared_ptr<fw::modules::exchange::IExchangeResult> result;

    // The callback keeps a pointer to this Outcome, so the object must stay in place until the
    // exchange answers. A copy made earlier does not receive the answer.
    fw::modules::exchange::ExchangeSuccess Success() {
        return [this](std::shared_ptr<fw::modules::exchange::IExchangeResult> r) {
            done = succeeded = true;
            result = std::move(r);
        };
    }
    // Bound to this object in the same way as Success(). It leaves `succeeded` and `result` alone,
    // so use a fresh Outcome for each exchange.
    fw::modules::exchange::ExchangeFailed Failed() {
        return [this](int32_t c, const std::string& m) {
            done = true;
            code = c;
            message = m;
        };
    }
};

} // namespace econ_testing
