#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/services/SimulatedStore.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/CurrencyItem.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/econ/EconomyWorld.h"
#include "framework/modules/econ/TempStorage.h"
#include "framework/modules/exchange/CasualExchangeInitializer.h"
#include "framework/modules/exchange/ExchangeRateTable.h"
#include "framework/modules/exchange/IAPExchangeFee.h"
#include "framework/modules/exchange/IExchangeManager.h"
#include "framework/modules/inventory/Inventory.h"
#include "framework/modules/inventory/InventoryExtensions.h"
#include "framework/modules/purchasing/ProductDatabase.h"
#include "framework/modules/purchasing/StorePurchaser.h"
#include "support/TestApp.h"

namespace framework::modules::exchange {
namespace {

namespace services = engine::services;
using econ_testing::Outcome;

// Real-money exchanges paid through the store purchaser and the simulated store.
class StorePurchaseExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        Sell("gem", "gem_pack", "store.gems");
        Sell("coin", "coin_pack", "store.coins");
        Sell("ruby", "ruby_pack", "ios.rubies", engine::RuntimePlatform::IPhone);
        manifest->AddTable(items);
        manifest->AddTable(rates);
        manifest->AddTable(products);
        services::StandardPurchasingModule::SetStore(store);
        purchaser = std::make_shared<purchasing::StorePurchaser>(products);
        using core::ServiceLocator;
        ServiceLocator::Add<core::IManifest>(std::static_pointer_cast<core::IManifest>(manifest), true,
                                             "default");
        ServiceLocator::Add<core::IPersistentStorage>(
            std::static_pointer_cast<core::IPersistentStorage>(storage.Storage()), true, "default");
        ServiceLocator::Add<purchasing::IPurchaser>(
            std::static_pointer_cast<purchasing::IPurchaser>(purchaser), true, "default");
        purchaser->Initialize();
        app.Step(1); // the store answers
        ASSERT_TRUE(purchaser->IsInitialize());
        auto container = std::make_shared<core::LoaderContainer>();
        container->Register(std::make_shared<CasualExchangeInitializer>());
        container->RunInitialize();
        manager = ServiceLocator::Get<IExchangeManager>("default");
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        services::StandardPurchasingModule::SetStore(nullptr);
        core::ServiceLocator::Clear();
        engine::Application::ResetState();
    }

    // An item sold for money through a product that has one store entry, for `platform`.
    void Sell(const std::string& itemId, const std::string& productId, const std::string& storeId,
              engine::RuntimePlatform platform = engine::RuntimePlatform::Android) {
        auto item = std::make_shared<core::CurrencyItem>();
        item->id = itemId;
        items->AddRecord(item);
        auto rate = std::make_shared<ExchangeRate>();
        rate->exchangeId = itemId + "_for_money";
        rate->itemId = itemId;
        rate->fee = IAPExchangeFee::Create(productId);
        rates->AddRecord(rate);
        auto product = std::make_shared<purchasing::Product>();
        product->id = productId;
        product->platformIds.push_back(purchasing::ProductPlatformInfo(platform, storeId));
        products->AddRecord(product);
        services::SimulatedStoreProduct sold;
        sold.storeId = storeId;
        sold.title = productId;
        store->products.push_back(sold);
    }
    Outcome& Buy(const std::string& itemId, const std::string& process = "default") {
        outcomes.push_back(std::make_unique<Outcome>());
        Outcome& outcome = *outcomes.back();
        manager->Exchange(process, nullptr, std::make_shared<Buyer>(player, itemId, 1, player, true), nullptr,
                          outcome.Success(), outcome.Failed());
        return outcome;
    }

    testing_support::TestApp app;
    std::shared_ptr<core::VirtualItemDatabase> items = std::make_shared<core::VirtualItemDatabase>();
    std::shared_ptr<ExchangeRateTable> rates = std::make_shared<ExchangeRateTable>();
    std::shared_ptr<purchasing::ProductDatabase> products = std::make_shared<purchasing::ProductDatabase>();
    std::shared_ptr<core::BaseScriptableManifest> manifest = std::make_shared<core::BaseScriptableManifest>();
    econ_testing::TempStorage storage;
    std::shared_ptr<services::SimulatedStore> store = std::make_shared<services::SimulatedStore>();
    std::shared_ptr<purchasing::StorePurchaser> purchaser;
    IExchangeManager* manager = nullptr;
    std::shared_ptr<inventory::Inventory> player = std::make_shared<inventory::Inventory>("player", items);
    std::vector<std::unique_ptr<Outcome>> outcomes;
};

// A product with only another platform's store entry is sold by that entry, but its answer came
// back with no table id: the waiting step never ended and every later exchange queued behind it.
TEST_F(StorePurchaseExchangeTest, AProductSoldByAnotherPlatformsEntryPaysItsExchange) {
    Outcome& rubies = Buy("ruby");
    app.Step(2);
    ASSERT_TRUE(rubies.succeeded);
    EXPECT_EQ(player->GetItemQuantity("ruby"), 1);
    EXPECT_TRUE(manager->CanExchange("default"));
    EXPECT_TRUE(purchaser->PendingPurchased()->empty());
    EXPECT_EQ(store->CompletedTransactions(), 1);
    Outcome& gems = Buy("gem");
    app.Step(2);
    EXPECT_TRUE(gems.succeeded);
}

// A real-money purchase into a plain inventory on the full chain was confirmed to the store while
// the goods existed only in memory. They are saved first, and a store is answered complete only
// once they are.
TEST_F(StorePurchaseExchangeTest, GoodsBoughtIntoAPlainInventoryAreSavedBeforeTheStoreHearsOfIt) {
    Outcome& gems = Buy("gem");
    app.Step(2);
    ASSERT_TRUE(gems.succeeded);
    EXPECT_EQ(store->CompletedTransactions(), 1);
    {
        // What the next run reads from disk.
        core::PersistentStorage disk(std::make_shared<core::SerializerWriter>(core::DataFormat::Json),
                                     std::make_shared<core::SerializerReader>(core::DataFormat::Json),
                                     storage.Root().string());
        inventory::Inventory saved("player", items);
        ASSERT_TRUE(inventory::InventoryExtensions::Load(saved, disk));
        EXPECT_EQ(saved.GetItemQuantity("gem"), 1);
    }

    // The goods cannot be saved: the exchange still ends, but the store keeps the purchase.
    storage.Writer().failing = {"InventorySaveData"};
    Outcome& more = Buy("gem");
    app.Step(2);
    EXPECT_TRUE(more.done);
    EXPECT_EQ(store->CompletedTransactions(), 1);
    EXPECT_EQ(store->PendingTransactionCount(), 1u);
    EXPECT_TRUE(app.Logs().Contains("could not be saved"));
}

// A purchase the store delivered again (left over from an earlier run) ended whatever purchase was
// in flight, so the next queued request started while the first was still open.
TEST_F(StorePurchaseExchangeTest, ADeliveryLeftFromAnEarlierRunLeavesThePurchaseInFlightOpen) {
    store->answerDelaySeconds = 0.5f;
    ASSERT_TRUE(store->DeliverUnrequestedPurchase("store.coins")); // arrives first
    Outcome& gems = Buy("gem");
    Outcome& coins = Buy("coin", "noAddInventory");
    app.RunFor(0.5);
    // The delivery is kept, and neither exchange took it; the gem purchase is still the one open.
    EXPECT_EQ(purchaser->PendingPurchased()->size(), 1u);
    EXPECT_FALSE(coins.done);
    EXPECT_EQ(store->PurchaseRequests(), (std::vector<std::string>{"store.gems"}));
    ASSERT_TRUE(app.RunUntil([&] { return gems.done; }, 1.0));
    EXPECT_TRUE(gems.succeeded);
    EXPECT_FALSE(coins.done);
    ASSERT_TRUE(app.RunUntil([&] { return coins.done; }, 2.0));
    EXPECT_TRUE(coins.succeeded);
    EXPECT_EQ(store->PurchaseRequests(), (std::vector<std::string>{"store.gems", "store.coins"}));
    EXPECT_EQ(store->CompletedTransactions(), 3);
    EXPECT_EQ(purchaser->PendingPurchased()->size(), 1u);
}

} // namespace
} // namespace framework::modules::exchange
