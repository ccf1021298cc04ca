/*
 * Boots a complete in-app economy from JSON asset text and follows it through start-up, a
 * real-money purchase at a simulated store, delivery to a player and the data left on disk. SetUp
 * loads the assets, RunStartup runs the container's steps until they have completed, and the tests
 * then fetch the registered services from the ServiceLocator. The asset database, locator, data
 * folder and platform are process-wide, so TearDown puts them back for the next test. The second
 * test runs start-up twice over one folder, which makes the files there the link between two runs
 * of the app.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/data/AssetDatabase.h"
#include "engine/os/Paths.h"
#include "engine/os/Preferences.h"
#include "engine/services/RemoteServices.h"
#include "engine/services/SimulatedStore.h"
#include "framework/core/IManifest.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/advertising/IAdvertiser.h"
#include "framework/modules/econ/TempStorage.h"
#include "framework/modules/exchange/ExchangeResult.h"
#include "framework/modules/exchange/IExchangeManager.h"
#include "framework/modules/inventory/Inventory.h"
#include "framework/modules/inventory/InventoryExtensions.h"
#include "framework/modules/purchasing/PurchasingPedingSaveData.h"
#include "framework/modules/purchasing/StorePurchaser.h"
#include "framework/modules/store/StoreFront.h"
#include "framework/modules/store/StoreFrontInitializer.h"
#include "support/TestApp.h"

namespace framework::modules::store {
namespace {

// The economy as the app's data assets describe it: tables, configurations, the simulated store and
// a start-up container whose steps are listed out of dependency order on purpose.
constexpr const char* EconomyAssets = R"json([
  {"$type": "framework::core::VirtualItemDatabase", "name": "Items", "_id": "Items", "_records": [
    {"key": "coin", "value": {"$type": "framework::core::CurrencyItem", "id": "coin"}},
    {"key": "gem", "value": {"$type": "framework::core::CurrencyItem", "id": "gem", "limited": true, "limitedQuantity": 50}},
    {"key": "sword", "value": {"$type": "framework::core::FeatureItem", "id": "sword"}}]},
  {"$type": "framework::modules::exchange::ExchangeRateTable", "name": "Rates", "_id": "Rates", "_records": [
    {"key": "gems_for_money", "value": {"$type": "framework::modules::exchange::ExchangeRate",
      "exchangeId": "gems_for_money", "itemId": "gem",
      "fee": {"$type": "framework::modules::exchange::IAPExchangeFee", "iapId": "gem_pack"}}},
    {"key": "sword_for_coins", "value": {"$type": "framework::modules::exchange::ExchangeRate",
      "exchangeId": "sword_for_coins", "itemId": "sword",
      "fee": {"$type": "framework::modules::exchange::CurrencyExchangeFee", "currencyId": "coin", "quantity": 5}}}]},
  {"$type": "framework::modules::purchasing::ProductDatabase", "name": "Products", "_id": "Products", "_records": [
    {"key": "gem_pack", "value": {"$type": "framework::modules::purchasing::Product", "id": "gem_pack",
      "price": "$0.99", "usage": 0, "platformIds": [{"platform": 3, "productId": "com.menagerie.gems"}]}}]},
  {"$type": "framework::modules::advertising::DummyAdNetworkSetting", "name": "TestAdNetwork",
   "networkId": "test", "rewardedAd_andr_id": "reward-android"},
  {"$type": "framework::modules::advertising::AdvertisingSetting", "name": "Advertising",
   "moduleSettings": ["TestAdNetwork"],
   "placements": [{"id": "free_coins", "enable": true, "interval": 1, "showType": 2,
                   "adNetworks": [{"adNetwork": "test", "adName": "reward"}]}],
   "permissions": ["level"]},
  {"$type": "framework::modules::store::StoreFrontSetting", "name": "Store",
   "storeTabItems": [{"tabName": "gems", "enable": true,
                      "storeItemIds": [{"id": "gem", "quantity": 5}, {"id": "sword", "quantity": 3}]}]},
  {"$type": "framework::core::BaseScriptableManifest", "name": "Manifest",
   "_configs": ["Advertising", "Store"], "_tables": ["Items", "Rates", "Products"]},
  {"$type": "engine::services::SimulatedStore", "name": "SimulatedStore",
   "products": [{"storeId": "com.menagerie.gems", "title": "Gem Pack", "price": 0.99, "priceString": "$0.99"}]},
  {"$type": "framework::core::PersistentStorageInitializer", "name": "Storage", "dataFormat": 1},
  {"$type": "framework::core::ManifestInitializer", "name": "ManifestStep", "activeManifest": "Manifest"},
  {"$type": "framework::core::RemoteConfigInitializer", "name": "RemoteConfig"},
  {"$type": "framework::modules::advertising::AdvertiseInitializer", "name": "Advertise"},
  {"$type": "framework::modules::advertising::AdvertisementGDPRInitializer", "name": "AdConsent"},
  {"$type": "framework::modules::advertising::RemoteAdvertiserInitializer", "name": "RemoteAdvertising"},
  {"$type": "framework::modules::purchasing::PurchasingInitializer", "name": "Purchasing"},
  {"$type": "framework::modules::exchange::CasualExchangeInitializer", "name": "Exchange"},
  {"$type": "framework::modules::store::StoreFrontInitializer", "name": "StoreFrontStep"},
  {"$type": "framework::core::LoaderContainer", "name": "EconomyStartup", "_initializers": [
    "StoreFrontStep", "Exchange", "AdConsent", "RemoteAdvertising", "Purchasing", "Advertise",
    "RemoteConfig", "ManifestStep", "Storage"]}
])json";

class EconomyStartupTest : public ::testing::Test {
protected:
    // The platform is chosen before anything loads because the assets carry per-platform ids for
    // the product and the ad network. The data folder is set before Preferences::Reload, so that
    // the reload takes place against this test's folder and not the one used before it.
    void SetUp() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::os::Paths::SetDataDir(folder.Root().string());
        engine::os::Preferences::Reload();
        auto report = engine::data::AssetDatabase::Shared().LoadText(EconomyAssets, "economy.json");
        // A fatal failure in SetUp makes gtest skip the test body, so a broken asset text is
        // reported here and not as a string of null services later.
        ASSERT_TRUE(report.Ok());
    }
    // Runs even when SetUp failed. The services go first, while the assets and the data folder
    // they were started with are still in place; the global state under them is reset afterwards.
    void TearDown() override {
        core::ServiceLocator::Clear();
        engine::data::AssetDatabase::Shared().Clear();
        engine::services::RemoteServices::ResetState();
        engine::os::Paths::SetDataDir("");
        engine::Application::ResetState();
    }

    // Callable more than once in a test: the same container asset is fetched and run again, which
    // is how the second test starts the app anew. It returns void because gtest's ASSERT macros
    // need that.
    void RunStartup() {
        auto container = engine::data::AssetDatabase::Shared().Get<core::LoaderContainer>("EconomyStartup");
        ASSERT_NE(container, nullptr);
        // Has to come before RunInitialize: the assets name StoreFrontStep first and Storage last,
        // so running the steps as listed would start the store front before the storage, manifest
        // and exchange it builds on.
        container->UpdateDependencies();
        container->RunInitialize();
        // Steps may need several turns of the app loop to finish. The limit turns a step that
        // stalls into a test failure instead of an endless wait.
        ASSERT_TRUE(app.RunUntil([&] { return container->HasCompleted(); }, 5.0));
    }
    // Gives a raw pointer to what is registered at the time of the call. After
    // ServiceLocator::Clear() and another start, fetch it again, as the restart test does.
    template <class T> static T* Service() { return core::ServiceLocator::Get<T>("default"); }

    // Declared before the folder, so it is constructed first and destroyed last; both members
    // outlive TearDown.
    testing_support::TestApp app;
    econ_testing::TempStorage folder; // only its folder: the storage step makes the real storage
};

// Follows one gem through the system: the store front sells it from a stock of 5, the exchange
// charges gem_pack at the simulated store, the subscriber adds the gem to the player, and both
// inventories are then read back from disk as 1 and 4.
TEST_F(EconomyStartupTest, TheStepsRegisterTheirServicesAndASimulatedPurchaseIsDeliveredAndSaved) {
    RunStartup();
    auto* advertiser = Service<advertising::IAdvertiser>();
    // IsInitialize is called on the concrete class, hence the cast. The null check below therefore
    // also fails if some other kind of purchaser was registered.
    auto* purchaser = dynamic_cast<purchasing::StorePurchaser*>(Service<purchasing::IPurchaser>());
    auto* exchange = Service<exchange::IExchangeManager>();
    auto* storeFront = dynamic_cast<StoreFront*>(Service<IStoreFront>());
    ASSERT_NE(advertiser, nullptr);
    ASSERT_NE(purchaser, nullptr);
    ASSERT_NE(exchange, nullptr);
    ASSERT_NE(storeFront, nullptr);
    // These three expectations tie the advertiser to the Advertising asset: the network id and the
    // "level" permission come from its data, while the consent is what start-up leaves when nobody
    // has given any.
    EXPECT_NE(advertiser->GetAdNetwork("test"), nullptr);
    EXPECT_EQ(advertiser->GetDataPrivacyConsent(), advertising::ConsentStatus::Revoked);
    EXPECT_NE(advertiser->Permission()->GetAdPermission("level"), nullptr);
    // Checks that the exchange step made both process ids available to the manager.
    EXPECT_TRUE(exchange->CanExchange("default"));
    EXPECT_TRUE(exchange->CanExchange("noAddInventory"));
    EXPECT_EQ(storeFront->StoreInventory()->GetItemQuantity("gem"), 5);
    // The container can complete before the store has answered the purchaser, so this needs a wait
    // of its own ahead of the real-money purchase.
    ASSERT_TRUE(app.RunUntil([&] { return purchaser->IsInitialize(); }, 1.0)); // the store answered

    // The owner delivers what the store front sold and saves the player's inventory.
    auto manifest = Service<core::IManifest>();
    auto items = manifest->GetTable<core::VirtualItemDatabase>();
    auto player = std::make_shared<inventory::Inventory>("player", items);
    // The callback gets the list of waiting results. Returning true accepts them, after which the
    // store front clears its list; returning false would leave them pending for a later offer.
    storeFront->SubscribePurchaseComplete([&](const PendingTransactionList& pendings) {
        for (const auto& pending : pendings) {
            for (const auto& item :
                 std::dynamic_pointer_cast<exchange::ExchangeResult>(pending)->receivedItemList) {
                player->AddItem(item->itemId, item->quantity);
            }
        }
        // Saved before returning true, so the grant is already handed to the storage when the
        // store front goes on to clear the pending results.
        inventory::InventoryExtensions::Save(*player, *Service<core::IPersistentStorage>());
        return true;
    });
    // The caller names just the item; the Rates table decides how it is paid. The gem's rate has
    // an IAP fee on gem_pack, so this cannot finish within the call.
    storeFront->PurchaseStoreItem("gem", player);
    EXPECT_TRUE(storeFront->IsProcessing()); // waiting for the store's answer
    ASSERT_TRUE(app.RunUntil([&] { return !storeFront->IsProcessing(); }, 1.0));
    EXPECT_EQ(player->GetItemQuantity("gem"), 1);
    EXPECT_TRUE(purchaser->PendingPurchased()->empty()); // the exchange took the purchase
    auto store =
        engine::data::AssetDatabase::Shared().Get<engine::services::SimulatedStore>("SimulatedStore");
    EXPECT_EQ(store->CompletedTransactions(), 1);

    // What the next run of the app reads from disk.
    core::PersistentStorage disk(std::make_shared<core::SerializerWriter>(core::DataFormat::Json),
                                 std::make_shared<core::SerializerReader>(core::DataFormat::Json),
                                 engine::os::Paths::Join(folder.Root().string(), "Data"));
    // A second storage object over the same folder, so the checks below see what was written to
    // files and not what the running service holds in memory.
    disk.LoadProfileData("");
    // Load is given no key besides the inventory itself, so these two names must match the ones
    // the inventories were saved under.
    inventory::Inventory savedPlayer("player", items);
    inventory::Inventory savedStock(StoreFrontInitializer::StoreInventoryName, items);
    ASSERT_TRUE(inventory::InventoryExtensions::Load(savedPlayer, disk));
    ASSERT_TRUE(inventory::InventoryExtensions::Load(savedStock, disk));
    EXPECT_EQ(savedPlayer.GetItemQuantity("gem"), 1);
    // 5 stocked minus 1 sold. The test saves just the player, so the reduced stock got to disk
    // through the store front's own saving.
    EXPECT_EQ(savedStock.GetItemQuantity("gem"), 4);
    // With both lists empty on disk, the next start has no leftover result or purchase to hand out
    // a second time.
    EXPECT_TRUE(disk.GetProfileData<StoreFrontPedingTransactionSaveData>()->pendings->empty());
    EXPECT_TRUE(disk.GetProfileData<purchasing::PurchasingPedingSaveData>()->pendings->empty());
}

// Covers a purchase that arrives without a request: the purchaser must keep it on disk, and the
// next run must find it again with the Restored status.
TEST_F(EconomyStartupTest, APurchaseNobodyTakesSurvivesARestart) {
    RunStartup();
    auto* purchaser = Service<purchasing::IPurchaser>();
    ASSERT_TRUE(app.RunUntil(
        [&] { return dynamic_cast<purchasing::StorePurchaser*>(purchaser)->IsInitialize(); }, 1.0));
    auto store =
        engine::data::AssetDatabase::Shared().Get<engine::services::SimulatedStore>("SimulatedStore");
    // The store delivers a purchase left over from an earlier run while no exchange waits for it.
    ASSERT_TRUE(store->DeliverUnrequestedPurchase("com.menagerie.gems"));
    // Lets the app loop turn so that the delivery reaches the purchaser's pending list.
    app.Step(2);
    ASSERT_EQ(purchaser->PendingPurchased()->size(), 1u);

    // Stands for the app's exit: the services are dropped while the data folder stays, along with
    // the loaded assets.
    core::ServiceLocator::Clear();
    RunStartup(); // the next start of the app
    auto* restarted = Service<purchasing::IPurchaser>();
    ASSERT_NE(restarted, purchaser);
    ASSERT_EQ(restarted->PendingPurchased()->size(), 1u);
    // The store delivered "com.menagerie.gems"; the pending entry carries the app's own product
    // id, as paired in the Products table.
    EXPECT_EQ(restarted->PendingPurchased()->front()->id, "gem_pack");
    EXPECT_EQ(restarted->PendingPurchased()->front()->status, purchasing::PurchaseStatus::Restored);
}

} // namespace
} // namespace framework::modules::store
