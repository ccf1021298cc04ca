/*
 * Tests the store front on a small economy built in code: stocking from categories, selling
 * through the exchange, holding results until the owner accepts them, and reporting failures.
 * Start runs the store front's start-up step and returns the registered front; Restart reopens the
 * storage from disk, so Restart followed by Start acts as the next run of the app. Changes to the
 * shared setting have to be made before Start, which is when the stock is built. Failure callbacks
 * from each started front collect in one list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/modules/econ/EconomyWorld.h"
#include "framework/modules/exchange/CurrencyExchangeFee.h"
#include "framework/modules/exchange/ExchangeResult.h"
#include "framework/modules/exchange/IAPExchangeFee.h"
#include "framework/modules/inventory/InventoryExtensions.h"
#include "framework/modules/store/StoreFront.h"
#include "framework/modules/store/StoreFrontInitializer.h"
#include "support/TestApp.h"

namespace framework::modules::store {
namespace {

class StoreFrontTest : public ::testing::Test {
protected:
    // Prices used throughout: a sword costs 5 coins, a shield 1 coin, and a gem is paid with the
    // real-money product gem_pack. The player begins with 100 coins.
    void SetUp() override {
        world.Item("coin");
        world.Item("sword");
        world.Item("shield");
        world.Item("gem", true, 10);
        world.Product("gem_pack");
        world.Rate("sword_for_coins", "sword", exchange::CurrencyExchangeFee::Create("coin", 5));
        world.Rate("shield_for_coins", "shield", exchange::CurrencyExchangeFee::Create("coin", 1));
        world.Rate("gem_for_money", "gem", exchange::IAPExchangeFee::Create("gem_pack"));
        // The shield has a price but sits in a disabled category, so the 9 listed here must not
        // show up in the stock.
        setting->storeTabItems = {Category("weapons", true, {Detail("sword", 2), Detail("gem", 4)}),
                                  Category("hidden", false, {Detail("shield", 9)})};
        // The manifest is given the same shared object the fixture keeps, which is why tests can
        // edit the setting later and have the next Start pick it up.
        world.manifest->AddConfig(setting);
        world.Register();
        player = world.NewInventory("player");
        player->AddItem("coin", 100);
    }

    static std::shared_ptr<StoreCategory> Category(const std::string& name, bool enable,
                                                   std::vector<StoreItemDetail> details) {
        auto category = std::make_shared<StoreCategory>();
        category->tabName = name;
        category->enable = enable;
        category->storeItemIds = std::move(details);
        return category;
    }
    // With check left on, an item already in the saved stock is not added again at the next start;
    // with it off, the quantity is added at every start that keeps the saved stock.
    static StoreItemDetail Detail(const std::string& id, float quantity, bool infinite = false,
                                  bool check = true) {
        StoreItemDetail detail;
        detail.id = id;
        detail.quantity = quantity;
        detail.isInfiniteAmount = infinite;
        detail.checkBeforeAdd = check;
        return detail;
    }
    // Runs the start-up step, as at every start of the app.
    StoreFront* Start() {
        // A new container with this single step; world.Register() has already supplied the other
        // services. The front is fetched right after RunInitialize without turning the app loop,
        // so the step must register it within that call.
        auto container = std::make_shared<core::LoaderContainer>();
        container->Register(std::make_shared<StoreFrontInitializer>());
        container->RunInitialize();
        auto* front = dynamic_cast<StoreFront*>(core::ServiceLocator::Get<IStoreFront>("default"));
        // Each failure is kept as its code, a space and its message. Every Start subscribes again
        // on the front it returns, so the list spans the runs of a test.
        front->OnPurchaseFailed().Subscribe([this](int32_t code, const std::string& message) {
            failures.push_back(std::to_string(code) + " " + message);
        });
        return front;
    }
    // The next run of the app: the storage is read again from disk.
    void Restart() {
        // Swaps the storage alone. The store front in the locator is still the old one until Start
        // is called, so pointers returned by an earlier Start must be replaced then.
        core::ServiceLocator::Add<core::IPersistentStorage>(
            std::static_pointer_cast<core::IPersistentStorage>(world.storage.Reopen()), false, "default");
    }
    static float Stock(StoreFront* front, const std::string& id) {
        return front->StoreInventory()->GetItemQuantity(id);
    }

    testing_support::TestApp app;
    econ_testing::EconomyWorld world;
    std::shared_ptr<StoreFrontSetting> setting = std::make_shared<StoreFrontSetting>();
    std::shared_ptr<inventory::Inventory> player;
    std::vector<std::string> failures;
};

// Three runs over one storage: the sword stock goes 2, then 1 after a sale and a restart, then
// back to 2 once the store refreshes on open.
TEST_F(StoreFrontTest, StocksEnabledCategoriesAndKeepsTheStockAcrossRuns) {
    setting->storeTabItems[0]->storeItemIds.push_back(Detail("coin", 3, true));
    // The final false turns the check off, so this one shield is added again in the second run.
    setting->storeTabItems[0]->storeItemIds.push_back(Detail("shield", 1, false, false));
    StoreFront* front = Start();
    EXPECT_EQ(front->StoreInventory()->Name(), "Vorlane.Integration.Store.StoreFront");
    EXPECT_EQ(Stock(front, "sword"), 2);
    EXPECT_EQ(Stock(front, "shield"), 1); // the disabled category stocks nothing
    EXPECT_TRUE(front->StoreInventory()->GetItemWithId("coin")->isInfiniteQuantity);
    // The detail asked for 3, but an infinite entry reports a quantity of 1.
    EXPECT_EQ(Stock(front, "coin"), 1);
    // The full list includes the disabled category, whereas the lookup by name below gives nullptr
    // for it.
    EXPECT_EQ(front->GetCategories().size(), 2u);
    EXPECT_NE(front->GetCategory("weapons"), nullptr);
    EXPECT_EQ(front->GetCategory("hidden"), nullptr);

    front->PurchaseStoreItem("sword", player);
    EXPECT_EQ(Stock(front, "sword"), 1);
    EXPECT_EQ(Stock(front, "coin"), 1); // paid into an infinite entry: unchanged

    // The saved stock comes back; details that check first add nothing, the others add again.
    Restart();
    front = Start();
    // The saved 1 is kept: the detail's check finds the sword already in stock and does not add
    // its 2. The shield skips the check and becomes 1 + 1 = 2.
    EXPECT_EQ(Stock(front, "sword"), 1);
    EXPECT_EQ(Stock(front, "shield"), 2);

    // A store that refreshes on open starts from the categories every time.
    setting->refreshStoreOnOpen = true;
    // The flag is set before this Start, so the saved stock is not built upon: the shield is 1
    // again and not 3.
    Restart();
    front = Start();
    EXPECT_EQ(Stock(front, "sword"), 2);
    EXPECT_EQ(Stock(front, "shield"), 1);
}

TEST_F(StoreFrontTest, ResultsWaitUntilTheOwnerDeliversThem) {
    StoreFront* front = Start();
    front->PurchaseStoreItem("sword", player);
    front->PurchaseStoreItem("sword", player);
    EXPECT_EQ(front->PendingTransactions()->size(), 2u); // nobody subscribed: they accumulate
    EXPECT_EQ(player->GetItemQuantity("sword"), 0);      // the store front adds nothing itself
    // 100 - 2 x 5: payment is taken at the sale, even though the swords are still waiting for
    // delivery.
    EXPECT_EQ(player->GetItemQuantity("coin"), 90);

    std::vector<size_t> offered;
    bool accept = false;
    // The callback holds accept by reference, so the test can switch from refusing to accepting
    // without subscribing again.
    front->SubscribePurchaseComplete([&](const PendingTransactionList& pendings) {
        offered.push_back(pendings.size());
        return accept;
    });
    // Subscribing alone offers nothing; this call makes the first offer, with the 2 results
    // already waiting.
    front->CheckForPendingTransactions();
    // Shields are not stocked at start, so one is put in by hand to have something to sell.
    front->StoreInventory()->AddItem("shield", 1);
    front->PurchaseStoreItem("shield", player);
    EXPECT_EQ(offered, (std::vector<size_t>{2, 3})); // the whole growing list each time
    accept = true;
    // The third offer is accepted and empties the list. The check after it finds nothing and does
    // not call back, so the count stays at 3.
    front->CheckForPendingTransactions();
    EXPECT_TRUE(front->PendingTransactions()->empty());
    front->CheckForPendingTransactions(); // nothing left to offer
    EXPECT_EQ(offered.size(), 3u);
}

TEST_F(StoreFrontTest, PendingResultsAreSavedWhenTheyChange) {
    StoreFront* front = Start();
    front->PurchaseStoreItem("sword", player);
    ASSERT_EQ(front->PendingTransactions()->size(), 1u);

    Restart(); // the app exits without anyone saving the pending list
    front = Start();
    ASSERT_EQ(front->PendingTransactions()->size(), 1u);
    // The list holds a base type, so the cast also proves that the concrete result type came back
    // from disk, along with its contents.
    auto result = std::dynamic_pointer_cast<exchange::ExchangeResult>(front->PendingTransactions()->front());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->requestItemId, "sword");
    ASSERT_EQ(result->receivedItemList.size(), 1u);
    EXPECT_EQ(result->receivedItemList[0]->quantity, 1);

    // Accepting must be saved as well as adding: after another restart the list has to be empty,
    // or the sword would be delivered twice.
    front->SubscribePurchaseComplete([](const PendingTransactionList&) { return true; });
    front->CheckForPendingTransactions();
    Restart();
    EXPECT_TRUE(Start()->PendingTransactions()->empty());
}

// Between the owner granting and saving and the pending result being cleared, a crash (here a
// clearing that cannot be written) left both on disk: the next start delivered the result again.
TEST_F(StoreFrontTest, TheOwnersGrantAndTheClearingAreSavedAsOneStep) {
    // The grant and the clearing must reach the disk together or not at all. The first delivery
    // has its clearing fail, and the second, after a restart, goes through.
    StoreFront* front = Start();
    bool crashAfterGrant = true;
    auto deliver = [&](StoreFront* to) {
        to->SubscribePurchaseComplete([&](const PendingTransactionList& pendings) {
            if (crashAfterGrant) {
                // Set inside the callback, when the sale's pending result has already been saved,
                // so the write that fails is the later one that clears it.
                world.storage.Writer().failing = {"StoreFrontPedingTransactionSaveData.dat"};
            }
            for (const auto& pending : pendings) {
                for (const auto& item :
                     std::dynamic_pointer_cast<exchange::ExchangeResult>(pending)->receivedItemList) {
                    player->AddItem(item->itemId, item->quantity);
                }
            }
            // When the clearing fails, this save must not reach the disk by itself; the checks
            // after the restart find no sword in the player's saved data.
            inventory::InventoryExtensions::Save(*player, *world.storage);
            return true;
        });
    };
    deliver(front);
    front->PurchaseStoreItem("sword", player);
    EXPECT_TRUE(app.Logs().Contains("could not be saved"));

    // What the next start finds: the sale's result still pending, and no sword given for it yet.
    crashAfterGrant = false;
    Restart();
    // The delivery callback reads the player member when it runs, so after this it grants to the
    // new inventory.
    player = world.NewInventory("player");
    inventory::InventoryExtensions::Load(*player, *world.storage); // nothing of the player was saved
    EXPECT_EQ(player->GetItemQuantity("sword"), 0);
    front = Start();
    ASSERT_EQ(front->PendingTransactions()->size(), 1u);
    // The subscription belonged to the previous front, so the new one needs its own before the
    // pending result can be offered.
    deliver(front);
    front->CheckForPendingTransactions();
    EXPECT_EQ(player->GetItemQuantity("sword"), 1);
    // One more reopening shows that the sword and the emptied list were both written, not just
    // changed in memory.
    Restart();
    auto saved = world.NewInventory("player");
    ASSERT_TRUE(inventory::InventoryExtensions::Load(*saved, *world.storage));
    EXPECT_EQ(saved->GetItemQuantity("sword"), 1);
    EXPECT_TRUE(Start()->PendingTransactions()->empty());
}

// Purchases run one at a time in order, and a failure drops those waiting behind it with a single
// callback for them all.
TEST_F(StoreFrontTest, AFailureEmptiesTheQueueWithOneCallback) {
    StoreFront* front = Start();
    // Asks for 3 swords with 2 in stock; the failure is reported within the call.
    front->PurchaseStoreItem("sword", player, 3);
    EXPECT_EQ(failures, (std::vector<std::string>{"2 Seller had sold out all the item"}));
    EXPECT_FALSE(front->IsProcessing());

    // Two purchases while the first waits for a real-money purchase: the second runs after it.
    std::vector<std::string> delivered;
    front->SubscribePurchaseComplete([&](const PendingTransactionList& pendings) {
        for (const auto& pending : pendings) {
            delivered.push_back(std::dynamic_pointer_cast<exchange::ExchangeResult>(pending)->requestItemId);
        }
        return true;
    });
    // The gem has to wait for the purchaser. The sword costs coins and could finish at once, yet
    // it is held back, so nothing is delivered until the loop runs.
    front->PurchaseStoreItem("gem", player);
    front->PurchaseStoreItem("sword", player);
    EXPECT_TRUE(front->IsProcessing());
    EXPECT_TRUE(delivered.empty());
    app.RunFor(0.4);
    EXPECT_EQ(delivered, (std::vector<std::string>{"gem", "sword"}));
    EXPECT_FALSE(front->IsProcessing());

    // A failed first purchase drops the one behind it without a callback of its own.
    world.purchaser->simulateFailedPurchase = true;
    world.purchaser->simulateFailedReason = purchasing::PurchaseFailedReason::PaymentDeclined;
    front->PurchaseStoreItem("gem", player);
    front->PurchaseStoreItem("sword", player);
    app.RunFor(0.4);
    EXPECT_EQ(failures.back(), "4 PaymentDeclined");
    // One failure from the sold-out sword and one from the declined gem: the sword queued behind
    // the gem added none.
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_TRUE(front->PurchasingQueue().empty());
    EXPECT_EQ(delivered.size(), 2u);
}

// Two separate causes lead to the same 404 failure. A usable process id is put back before the
// exchange manager is removed, so the second failure comes from the missing manager alone.
TEST_F(StoreFrontTest, NoProcessOrNoExchangeIsAnInternalError) {
    StoreFront* front = Start();
    front->SetExchangeProcessId("");
    front->PurchaseStoreItem("sword", player);
    front->SetExchangeProcessId("noAddInventory");
    core::ServiceLocator::Remove<exchange::IExchangeManager>(
        core::ServiceLocator::Get<exchange::IExchangeManager>("default"), "default");
    front->PurchaseStoreItem("sword", player);
    EXPECT_EQ(failures, (std::vector<std::string>{"404 Internal error", "404 Internal error"}));
    // Purchases that fail this way must not stay queued, or they would block later ones.
    EXPECT_TRUE(front->PurchasingQueue().empty());
}

} // namespace
} // namespace framework::modules::store
