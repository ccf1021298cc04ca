/*
 * Drives a StorePurchaser against a SimulatedStore and checks what two recording listeners, the
 * product table and the pending list hold afterwards. The simulated store answers when the TestApp
 * steps, while answers the purchaser can give by itself arrive inside the call, so checks on
 * either side of app.Step tell the two apart. The fixture builds the table, then the store, then
 * the purchaser, and hands the store over through a static setter that teardown has to undo. The
 * last test goes one level up and lets PurchasingInitializer create and register the purchaser
 * from services placed in the ServiceLocator.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/RemoteServices.h"
#include "engine/services/SimulatedStore.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/econ/RecordingPurchaseListener.h"
#include "framework/modules/econ/TempStorage.h"
#include "framework/modules/purchasing/ProductDatabase.h"
#include "framework/modules/purchasing/PurchasingInitializer.h"
#include "framework/modules/purchasing/PurchasingPedingSaveData.h"
#include "framework/modules/purchasing/StorePurchaser.h"
#include "support/TestApp.h"

namespace framework::modules::purchasing {
namespace {

namespace services = engine::services;
using econ_testing::RecordingPurchaseListener;

// A store that only notes what it was asked to sell.
class CapturingStore : public services::IStore {
public:
    // Drops the listener, so a purchaser started on this store gets no answer. That is enough
    // here, because the definitions arrive during the call itself and no step is needed before
    // reading them.
    void Initialize(std::weak_ptr<services::IStoreListener> listener,
                    std::vector<services::ProductDefinition> products) override {
        definitions = std::move(products);
    }
    std::vector<services::ProductDefinition> definitions;
};

// The members a and b are built by their initializers before SetUp runs, so they can be added as
// listeners there. The store takes its listener as a weak_ptr, which is why the purchaser is held
// by a shared_ptr for the whole test.
class StorePurchaserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The platform comes first because AddProduct files its entries under Android by default.
        // Only "ios_only" has its single entry under another platform.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        table = std::make_shared<ProductDatabase>();
        AddProduct("gems", "store.gems");
        AddProduct("coins", "store.coins");
        AddProduct("sold_out", "store.sold_out");
        AddProduct("ios_only", "ios.only", engine::RuntimePlatform::IPhone);
        store = std::make_shared<services::SimulatedStore>();
        // The store ids follow the order of the table, so products[0] is the gems product that a
        // later test makes fail.
        for (const char* id : {"store.gems", "store.coins", "store.sold_out", "ios.only"}) {
            services::SimulatedStoreProduct product;
            product.storeId = id;
            product.title = std::string("Title ") + id;
            product.priceString = "$0.99";
            product.availableToPurchase = std::string(id) != "store.sold_out";
            store->products.push_back(product);
        }
        services::StandardPurchasingModule::SetStore(store);
        purchaser = std::make_shared<StorePurchaser>(table);
        purchaser->AddListener(a);
        purchaser->AddListener(b);
    }
    // The store, the remote services state, the service registry and the platform are reached
    // through static calls and would otherwise carry over into the next test.
    void TearDown() override {
        services::StandardPurchasingModule::SetStore(nullptr);
        services::RemoteServices::ResetState();
        core::ServiceLocator::Clear();
        engine::Application::ResetState();
    }

    // Adds a record with exactly one platform entry. Records added by a test come after the four
    // from SetUp, so their definitions start at index 4.
    void AddProduct(const std::string& id, const std::string& storeId,
                    engine::RuntimePlatform platform = engine::RuntimePlatform::Android,
                    ProductUsage usage = ProductUsage::Consumable) {
        auto product = std::make_shared<Product>();
        product->id = id;
        product->usage = usage;
        product->platformIds.push_back(ProductPlatformInfo(platform, storeId));
        table->AddRecord(product);
    }

    testing_support::TestApp app;
    std::shared_ptr<ProductDatabase> table;
    std::shared_ptr<services::SimulatedStore> store;
    std::shared_ptr<StorePurchaser> purchaser;
    // Built with false, neither listener takes a purchase, which is what leaves purchases on the
    // pending list in the tests below.
    std::shared_ptr<RecordingPurchaseListener> a = std::make_shared<RecordingPurchaseListener>(false);
    std::shared_ptr<RecordingPurchaseListener> b = std::make_shared<RecordingPurchaseListener>(false);
};

// The first Initialize only starts the store, and the catalogue comes with the next step. A second
// call on a started purchaser answers from what is already known.
TEST_F(StorePurchaserTest, TheCatalogueArrivesLaterAndIsResentWithoutRestartingTheStore) {
    purchaser->Initialize();
    EXPECT_TRUE(a->catalogues.empty());
    EXPECT_FALSE(purchaser->IsInitialize());
    app.Step(1);
    ASSERT_TRUE(purchaser->IsInitialize());
    ASSERT_EQ(a->catalogues.size(), 1u);
    const auto& catalogue = a->catalogues[0];
    ASSERT_EQ(catalogue.size(), 3u); // the unavailable product is left out
    // Four products minus "sold_out" leave gems, coins and ios_only in table order, so the iOS
    // product moves up to index 2.
    EXPECT_EQ(catalogue[0]->id, "gems");
    EXPECT_EQ(catalogue[0]->metadata.localizedTitle, "Title store.gems");
    EXPECT_EQ(catalogue[2]->productId, "ios.only");
    // Sold by its only entry, another platform's: it is still the table's "ios_only".
    EXPECT_EQ(catalogue[2]->id, "ios_only");
    // The store's title and price are also written into the table's own records, so code that
    // reads only the table sees them too.
    EXPECT_EQ(table->GetRecord("gems")->Name(), "Title store.gems");
    EXPECT_EQ(table->GetRecord("gems")->price, "$0.99");
    EXPECT_EQ(table->GetRecord("ios_only")->Name(), "Title ios.only");

    // No step follows this call: the count goes from 1 to 2 at once, while the store's own start
    // count stays at 1.
    purchaser->Initialize();
    EXPECT_EQ(a->catalogues.size(), 2u);
    EXPECT_EQ(store->InitializeCount(), 1);
}

TEST_F(StorePurchaserTest, ProductKindsReachTheStore) {
    AddProduct("pass", "store.pass", engine::RuntimePlatform::Android, ProductUsage::Subscription);
    AddProduct("noads", "store.noads", engine::RuntimePlatform::Android, ProductUsage::NonConsumable);
    // A usage of 9 has to come out as Consumable at index 6, so an unmapped number still gives the
    // store a usable type.
    AddProduct("odd", "store.odd", engine::RuntimePlatform::Android, static_cast<ProductUsage>(9));
    auto capturing = std::make_shared<CapturingStore>();
    // Replaces the fixture's store before the first Initialize. The purchaser was built earlier,
    // so it must look the store up when it starts and not when it is constructed.
    services::StandardPurchasingModule::SetStore(capturing);
    purchaser->Initialize();
    ASSERT_EQ(capturing->definitions.size(), 7u);
    EXPECT_EQ(capturing->definitions[4].storeSpecificId, "store.pass");
    EXPECT_EQ(capturing->definitions[4].type, services::StoreProductType::Subscription);
    EXPECT_EQ(capturing->definitions[5].type, services::StoreProductType::NonConsumable);
    EXPECT_EQ(capturing->definitions[6].type, services::StoreProductType::Consumable);
}

TEST_F(StorePurchaserTest, PurchasesReachEveryListenerAndUntakenOnesStayPending) {
    // Refused inside the call and not kept for later: once the store runs, its request list holds
    // a single "store.gems", from the second attempt.
    purchaser->PurchaseProduct("gems"); // the store has not started yet
    ASSERT_EQ(a->failures.size(), 1u);
    EXPECT_EQ(a->failures[0].reason, PurchaseFailedReason::PurchasingUnavailable);
    purchaser->Initialize();
    app.Step(1);

    purchaser->PurchaseProduct("gems");
    purchaser->PurchaseProduct("sold_out");
    // Purchases go to the store one at a time. While gems is unanswered, "sold_out" waits in the
    // queue and the store has not heard of it.
    EXPECT_EQ(store->PurchaseRequests(), (std::vector<std::string>{"store.gems"}));
    app.Step(1);
    ASSERT_EQ(a->successes.size(), 1u);
    ASSERT_EQ(b->successes.size(), 1u);
    // Compares the pointers, so a change one listener makes to the record is visible to the other.
    EXPECT_EQ(a->successes[0], b->successes[0]); // one record for all listeners
    EXPECT_EQ(a->successes[0]->status, PurchaseStatus::Purchased);
    EXPECT_FALSE(a->successes[0]->transactionId.empty());
    ASSERT_EQ(purchaser->PendingPurchased()->size(), 1u); // nobody took it...
    EXPECT_EQ(store->CompletedTransactions(), 1);         // ...and the store was still answered complete

    app.Step(1); // the unavailable product fails with its record when its turn comes
    // Entry 0 is the early refusal from before the start, so the sold-out failure is the second
    // one and sits at index 1.
    ASSERT_EQ(b->failures.size(), 2u);
    EXPECT_EQ(b->failures[1].reason, PurchaseFailedReason::ProductUnavailable);
    ASSERT_NE(b->failures[1].product, nullptr);
    EXPECT_EQ(b->failures[1].product->productId, "store.sold_out");

    // Nobody asked for this purchase, which is what separates Restored from the Purchased status
    // above. Its store id is still translated back to the table's "coins".
    ASSERT_TRUE(store->DeliverUnrequestedPurchase("store.coins"));
    app.Step(1);
    EXPECT_EQ(a->successes.back()->status, PurchaseStatus::Restored);
    EXPECT_EQ(a->successes.back()->id, "coins");
}

// When the pending list could not be written the store was still answered complete, and the
// purchase was gone after a restart. The store now keeps it and delivers it again.
TEST_F(StorePurchaserTest, APurchaseThatCannotBeSavedIsLeftToTheStore) {
    econ_testing::TempStorage storage;
    core::ServiceLocator::Add<core::IPersistentStorage>(
        std::static_pointer_cast<core::IPersistentStorage>(storage.Storage()), true, "default");
    // A directory standing at the record's own file path makes opening that file for writing fail,
    // and does so whatever rights the test runs with.
    auto blocked = storage.Root() / "Profile/Default/PurchasingPedingSaveData.dat";
    std::filesystem::create_directories(blocked); // the record cannot be written
    purchaser->Initialize();
    app.Step(1);
    purchaser->PurchaseProduct("gems");
    app.Step(1);
    ASSERT_EQ(a->successes.size(), 1u);
    // The two counts belong together: the transaction is either completed and on the purchaser's
    // pending list, or unanswered and held by the store. Both at once would deliver it twice,
    // neither would lose it.
    EXPECT_EQ(store->CompletedTransactions(), 0);
    EXPECT_EQ(store->PendingTransactionCount(), 1u);
    EXPECT_TRUE(purchaser->PendingPurchased()->empty()); // held by the store, not twice
    EXPECT_TRUE(app.Logs().Contains("could not be saved as pending"));

    // The next start: the store delivers it again and this time it is kept.
    std::filesystem::remove(blocked);
    // A second purchaser on the same table and store plays the restarted game. The store object
    // lives on, so it still holds the unanswered gems transaction and hands it to the new
    // listener.
    auto next = std::make_shared<StorePurchaser>(table);
    next->AddListener(a);
    next->Initialize();
    app.Step(1);
    EXPECT_EQ(store->CompletedTransactions(), 1);
    ASSERT_EQ(next->PendingPurchased()->size(), 1u);
    EXPECT_EQ(next->PendingPurchased()->front()->id, "gems");
    // Reopening reads the profile back from disk, which proves the purchase was written and not
    // just added to the list in memory.
    EXPECT_EQ(storage.Reopen()->GetProfileData<PurchasingPedingSaveData>()->pendings->size(), 1u);
}

TEST_F(StorePurchaserTest, StoreFailuresAreMappedAndTheQueueMovesOn) {
    purchaser->Initialize();
    app.Step(1);
    // The simulated product takes its failure reason as a plain int, hence the cast. Only gems is
    // made to fail, so coins behind it can show that the queue goes on.
    store->products[0].failPurchaseReason = static_cast<int>(services::PurchaseFailureReason::UserCancelled);
    purchaser->PurchaseProduct("gems");
    purchaser->PurchaseProduct("coins");
    app.Step(1);
    ASSERT_EQ(a->failures.size(), 1u);
    EXPECT_EQ(a->failures[0].reason, PurchaseFailedReason::UserCancelled);
    EXPECT_EQ(a->failures[0].product->productId, "store.gems");
    // The failed gems entry has been removed from the front. Had it stayed, coins would have been
    // blocked for good.
    EXPECT_EQ(purchaser->PurchasingQueue().front(), "coins");
    app.Step(2);
    EXPECT_EQ(a->successes.size(), 1u);
    EXPECT_TRUE(purchaser->PurchasingQueue().empty());

    // Reasons past the known ones are reported as Unknown.
    purchaser->OnPurchaseFailed(std::make_shared<services::StoreProduct>(),
                                static_cast<services::PurchaseFailureReason>(9));
    // The callback was called directly with an empty product and an empty queue, so it must cope
    // with a failure that matches no request.
    EXPECT_EQ(a->failures.back().reason, PurchaseFailedReason::Unknown);
}

// Each round starts the same purchaser again. This works because a failed start leaves
// IsInitialize false, so the next Initialize reaches the store instead of resending a catalogue.
TEST_F(StorePurchaserTest, StartFailuresAreMapped) {
    struct Case {
        int storeReason;
        InitPurchaseResult expected;
    };
    for (Case c :
         {Case{0, InitPurchaseResult::PurchasingUnavailable},
          Case{1, InitPurchaseResult::NoProductsAvailable}, Case{2, InitPurchaseResult::AppNotKnown}}) {
        store->initializeFailure = c.storeReason;
        // The listener collects failures across rounds, so it is emptied to let the comparison see
        // exactly one result.
        a->initializeFailures.clear();
        purchaser->Initialize();
        app.Step(1);
        EXPECT_EQ(a->initializeFailures, (std::vector<InitPurchaseResult>{c.expected}));
        EXPECT_FALSE(purchaser->IsInitialize());
    }
    // Without any store configured the platform reports purchasing as unavailable.
    services::StandardPurchasingModule::SetStore(nullptr);
    a->initializeFailures.clear();
    purchaser->Initialize();
    app.Step(1);
    EXPECT_EQ(a->initializeFailures,
              (std::vector<InitPurchaseResult>{InitPurchaseResult::PurchasingUnavailable}));

    // With no product table there is nothing to offer, and the failure is reported inside
    // Initialize without a step or a store.
    StorePurchaser noTable;
    auto listener = std::make_shared<RecordingPurchaseListener>();
    noTable.AddListener(listener);
    noTable.Initialize();
    EXPECT_EQ(listener->initializeFailures,
              (std::vector<InitPurchaseResult>{InitPurchaseResult::NoProductsAvailable}));
}

TEST_F(StorePurchaserTest, TheStepWaitsForRemoteServicesAndRegistersTheStartedPurchaser) {
    econ_testing::TempStorage storage;
    // The entry is added before the step runs, to the record the storage hands out. The later
    // pointer comparison shows that the purchaser works on this same list and not on a copy, so
    // its changes end up in the saved record.
    auto saved = storage->GetProfileData<PurchasingPedingSaveData>();
    saved->pendings->push_back(std::make_shared<PurchasedProduct>());
    core::ServiceLocator::Add<core::IPersistentStorage>(
        std::static_pointer_cast<core::IPersistentStorage>(storage.Storage()), true, "default");
    auto manifest = std::make_shared<core::BaseScriptableManifest>();
    manifest->AddTable(table);
    core::ServiceLocator::Add<core::IManifest>(std::static_pointer_cast<core::IManifest>(manifest), true,
                                               "default");
    // A failure of the remote services is logged but must not hold up the start: the container
    // still completes and the purchaser is still registered.
    services::RemoteServices::SetSimulatedFailure("remote services are down");

    auto container = std::make_shared<core::LoaderContainer>();
    auto step = std::make_shared<PurchasingInitializer>();
    container->Register(step);
    container->RunInitialize();
    EXPECT_FALSE(step->Completed());
    // While the step is waiting nothing is registered, so code that asks for the purchaser too
    // early gets null and not a half-started one.
    EXPECT_EQ(core::ServiceLocator::Get<IPurchaser>("default"), nullptr);
    // The limit of 1.0 turns a step that hangs into a failed assertion instead of an endless loop.
    ASSERT_TRUE(app.RunUntil([&] { return container->HasCompleted(); }, 1.0));
    EXPECT_TRUE(app.Logs().Contains("remote services are down"));
    EXPECT_EQ(services::RemoteServices::LastOptions().EnvironmentName(), "production");
    auto* registered = dynamic_cast<StorePurchaser*>(core::ServiceLocator::Get<IPurchaser>("default"));
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->PendingPurchased(), saved->pendings);
    app.Step(1);
    EXPECT_TRUE(registered->IsInitialize()); // asked the store to start before registering
}

} // namespace
} // namespace framework::modules::purchasing
