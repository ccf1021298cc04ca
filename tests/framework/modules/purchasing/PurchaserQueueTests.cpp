#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/ServiceLocator.h"
#include "framework/modules/econ/RecordingPurchaseListener.h"
#include "framework/modules/econ/TempStorage.h"
#include "framework/modules/purchasing/BasePurchaser.h"
#include "framework/modules/purchasing/DummyPurchaser.h"
#include "framework/modules/purchasing/ProductDatabase.h"
#include "framework/modules/purchasing/PurchasingExtensions.h"
#include "framework/modules/purchasing/PurchasingPedingSaveData.h"
#include "support/TestApp.h"

namespace framework::modules::purchasing {
namespace {

using econ_testing::RecordingPurchaseListener;

// A purchaser whose store is the test: it notes each start and lets the test answer it.
class ManualPurchaser : public BasePurchaser {
public:
    void Initialize() override {}
    void Succeed(const std::string& storeId) {
        auto record = std::make_shared<PurchasedProduct>();
        record->id = storeId;
        record->productId = storeId;
        HandlePurchased(record);
    }
    void Fail(const std::string& productId, PurchaseFailedReason reason) {
        ProcessPurchaseFailed(productId, reason);
    }

    std::vector<std::string> started;

protected:
    void PurchaseQueuedProduct(const std::string& productId) override {
        started.push_back(productId);
        _requestPurchaseItem.push_back(productId);
    }
};

class PurchaserQueueTest : public ::testing::Test {
protected:
    void TearDown() override { core::ServiceLocator::Clear(); }

    testing_support::TestApp app;
};

TEST_F(PurchaserQueueTest, RequestsRunOneAfterAnotherEachStartedOnce) {
    ManualPurchaser purchaser;
    purchaser.PurchaseProduct("a");
    purchaser.PurchaseProduct("b");
    EXPECT_EQ(purchaser.started, (std::vector<std::string>{"a"})); // the first starts inside its call
    purchaser.Succeed("a");
    EXPECT_EQ(purchaser.started.size(), 1u);
    app.Step(1);
    EXPECT_EQ(purchaser.started, (std::vector<std::string>{"a", "b"})); // one frame after a's end

    // The queue empties; a new request in the same frame starts at once, and the continuation
    // scheduled by b's end must not start it a second time.
    purchaser.Succeed("b");
    purchaser.PurchaseProduct("c");
    EXPECT_EQ(purchaser.started.back(), "c");
    app.Step(3);
    EXPECT_EQ(purchaser.started, (std::vector<std::string>{"a", "b", "c"}));

    // A failure ends the head too, and the queue goes on a frame later.
    purchaser.PurchaseProduct("d");
    purchaser.Fail("c", PurchaseFailedReason::UserCancelled);
    app.Step(1);
    EXPECT_EQ(purchaser.started, (std::vector<std::string>{"a", "b", "c", "d"}));
    app.Step(2);
    EXPECT_EQ(purchaser.started.size(), 4u);
}

TEST_F(PurchaserQueueTest, ListenersAreAskedOverASnapshotAndTheLastTakerWins) {
    ManualPurchaser purchaser;
    auto first = std::make_shared<RecordingPurchaseListener>(false);
    auto second = std::make_shared<RecordingPurchaseListener>(true);
    auto late = std::make_shared<RecordingPurchaseListener>(true);
    purchaser.AddListener(first);
    purchaser.AddListener(first);
    purchaser.AddListener(second);
    purchaser.RemoveListener(late); // absent: nothing changes
    // The first listener changes the list while it is told: the running fan-out is not disturbed.
    first->onSuccess = [&](const auto&) {
        purchaser.RemoveListener(second);
        purchaser.AddListener(late);
    };
    purchaser.PurchaseProduct("a");
    purchaser.Succeed("a");
    EXPECT_EQ(first->successes.size(), 1u);
    EXPECT_EQ(second->successes.size(), 1u);
    EXPECT_TRUE(late->successes.empty());
    EXPECT_TRUE(purchaser.PendingPurchased()->empty()); // the second took it
    EXPECT_EQ(first->successes[0]->status, PurchaseStatus::Purchased);

    first->onSuccess = nullptr;
    purchaser.Succeed("unasked"); // delivered without a request of this run
    EXPECT_EQ(first->successes.size(), 2u);
    EXPECT_EQ(second->successes.size(), 1u);
    EXPECT_EQ(late->successes.back()->status, PurchaseStatus::Restored);

    // Listeners are not kept alive by the purchaser.
    late.reset();
    purchaser.Succeed("x");
    EXPECT_EQ(purchaser.PendingPurchased()->size(), 1u);
}

TEST_F(PurchaserQueueTest, PendingPurchasesAreSavedWhenTheyChangeAndOfferedAgain) {
    econ_testing::TempStorage storage;
    core::ServiceLocator::Add<core::IPersistentStorage>(
        std::static_pointer_cast<core::IPersistentStorage>(storage.Storage()), true, "default");
    ManualPurchaser purchaser;
    PurchasingExtensions::Load(purchaser, *storage);
    EXPECT_EQ(purchaser.PendingPurchased(), storage->GetProfileData<PurchasingPedingSaveData>()->pendings);
    auto refusing = std::make_shared<RecordingPurchaseListener>(false);
    purchaser.AddListener(refusing);
    purchaser.PurchaseProduct("gems");
    purchaser.Succeed("gems");
    ASSERT_EQ(purchaser.PendingPurchased()->size(), 1u);

    // The app exits here without anyone saving: the next run still has the purchase.
    storage.Reopen();
    core::ServiceLocator::Clear();
    core::ServiceLocator::Add<core::IPersistentStorage>(
        std::static_pointer_cast<core::IPersistentStorage>(storage.Storage()), true, "default");
    ManualPurchaser next;
    PurchasingExtensions::Load(next, *storage);
    ASSERT_EQ(next.PendingPurchased()->size(), 1u);
    EXPECT_EQ(next.PendingPurchased()->front()->productId, "gems");

    auto no = std::make_shared<RecordingPurchaseListener>(false);
    auto yes = std::make_shared<RecordingPurchaseListener>(true);
    next.CheckForPendingPurchased(); // nobody listens
    next.AddListener(no);
    next.CheckForPendingPurchased();
    EXPECT_EQ(next.PendingPurchased()->size(), 1u);
    next.AddListener(yes);
    next.CheckForPendingPurchased();
    EXPECT_EQ(no->successes.size(), 2u); // every listener is asked
    EXPECT_EQ(yes->successes.size(), 1u);
    EXPECT_TRUE(next.PendingPurchased()->empty());
    storage.Reopen();
    EXPECT_TRUE(storage->GetProfileData<PurchasingPedingSaveData>()->pendings->empty());
}

struct ModuleA : IPurchaseModule {};
struct ModuleB : ModuleA {};

TEST_F(PurchaserQueueTest, ModulesByType) {
    ManualPurchaser purchaser;
    EXPECT_EQ(purchaser.GetPurchaseModule<ModuleA>(), nullptr);
    auto first = std::make_shared<ModuleA>();
    auto second = std::make_shared<ModuleA>();
    purchaser.AddPurchaseModule<ModuleA>(first);
    purchaser.AddPurchaseModule<ModuleA>(second);
    purchaser.AddPurchaseModule<ModuleB>(std::make_shared<ModuleB>());
    EXPECT_EQ(purchaser.GetPurchaseModule<ModuleA>(), second);
    EXPECT_NE(purchaser.GetPurchaseModule<ModuleB>(), nullptr);
}

std::shared_ptr<ProductDatabase> Table(std::vector<std::string> ids) {
    auto table = std::make_shared<ProductDatabase>();
    for (const auto& id : ids) {
        auto product = std::make_shared<Product>();
        product->id = id;
        product->SetName(id + " title");
        product->price = "$1";
        product->platformIds.push_back(ProductPlatformInfo(engine::RuntimePlatform::Android, "store." + id));
        table->AddRecord(product);
    }
    return table;
}

TEST_F(PurchaserQueueTest, DummyPurchaserAnswersAfterADelay) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    DummyPurchaser purchaser(Table({"gems", "coins"}));
    auto a = std::make_shared<RecordingPurchaseListener>(true);
    auto b = std::make_shared<RecordingPurchaseListener>(true);
    purchaser.AddListener(a);
    purchaser.AddListener(b);

    // Before Initialize every purchase fails at once, and the queue still moves on.
    purchaser.PurchaseProduct("gems");
    ASSERT_EQ(a->failures.size(), 1u);
    EXPECT_EQ(a->failures[0].reason, PurchaseFailedReason::PurchasingUnavailable);
    EXPECT_TRUE(purchaser.PurchasingQueue().empty());

    purchaser.Initialize();
    ASSERT_EQ(a->catalogues.size(), 1u);
    ASSERT_EQ(a->catalogues[0].size(), 2u);
    EXPECT_EQ(a->catalogues[0][0]->productId, "store.gems");
    EXPECT_EQ(a->catalogues[0][0]->metadata.localizedTitle, "gems title");
    EXPECT_EQ(a->catalogues[0][0]->id, "");

    purchaser.PurchaseProduct("missing");
    purchaser.PurchaseProduct("gems");
    ASSERT_EQ(b->failures.size(), 2u); // the unknown id fails inside the call, with no record
    EXPECT_EQ(b->failures[1].reason, PurchaseFailedReason::ProductUnavailable);
    EXPECT_EQ(b->failures[1].product, nullptr);
    app.Step(1); // the next request starts a frame later
    app.RunFor(0.25);
    EXPECT_TRUE(a->successes.empty());
    app.RunFor(0.1);
    ASSERT_EQ(a->successes.size(), 1u);
    ASSERT_EQ(b->successes.size(), 1u);
    EXPECT_EQ(a->successes[0]->status, PurchaseStatus::Purchased);
    EXPECT_EQ(a->successes[0]->id, "gems");

    purchaser.simulateFailedPurchase = true;
    purchaser.simulateFailedReason = PurchaseFailedReason::PaymentDeclined;
    app.Step(1);
    purchaser.PurchaseProduct("coins");
    app.RunFor(0.35);
    ASSERT_EQ(a->failures.size(), 3u);
    EXPECT_EQ(a->failures.back().reason, PurchaseFailedReason::PaymentDeclined);
    ASSERT_NE(a->failures.back().product, nullptr);
    EXPECT_EQ(a->failures.back().product->productId, "store.coins");
    EXPECT_EQ(a->successes.size(), 1u);
    EXPECT_TRUE(purchaser.PurchasingQueue().empty());

    DummyPurchaser without;
    without.AddListener(a);
    without.Initialize();
    EXPECT_EQ(a->initializeFailures,
              (std::vector<InitPurchaseResult>{InitPurchaseResult::NoProductsAvailable}));
    engine::Application::ResetState();
}

TEST(ProductTest, StoreIdsFollowTheRunningPlatform) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhone);
    Product none;
    EXPECT_EQ(none.GetStoreId(), "");
    auto table = std::make_shared<ProductDatabase>();
    auto product = std::make_shared<Product>();
    product->id = "gems";
    product->platformIds = {ProductPlatformInfo(engine::RuntimePlatform::Android, "android.gems"),
                            ProductPlatformInfo(engine::RuntimePlatform::IPhone, "ios.gems")};
    auto other = std::make_shared<Product>();
    other->id = "coins";
    other->platformIds = {ProductPlatformInfo(engine::RuntimePlatform::Android, "android.coins")};
    table->AddRecord(product);
    table->AddRecord(other);
    EXPECT_EQ(product->GetStoreId(), "ios.gems");
    EXPECT_EQ(other->GetStoreId(), "android.coins"); // no entry of its own: the first one's
    EXPECT_EQ(table->GetProductByStoreId("ios.gems"), product);
    // The look-up found nothing for the id a product without an entry of its own is sold by, so
    // its purchase came back with no table id; it finds what GetStoreId gives now.
    EXPECT_EQ(table->GetProductByStoreId("android.coins"), other);
    EXPECT_EQ(table->GetProductByStoreId("android.gems"), nullptr); // not what "gems" is sold by here
    EXPECT_EQ(table->GetProductByStoreId("IOS.GEMS"), nullptr);
    engine::Application::ResetState();
}

} // namespace
} // namespace framework::modules::purchasing
