/*
 * Runs purchases against a store described in JSON and loaded into the shared asset database. A
 * test passes its listener and the wanted products to InAppPurchasing, then steps the app, since
 * answers arrive on a later tick and not inside the call. The listener turns each answer into a
 * line of text, so a whole exchange, order included, can be compared as one list. The database and
 * the chosen store are shared by the process and are cleared after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetDatabase.h"
#include "engine/services/InAppPurchase.h"
#include "engine/services/SimulatedStore.h"
#include "support/TestApp.h"

namespace engine::services {
namespace {

// Notes the store's answers; answers deliveries with `answer`.
class Listener : public IStoreListener {
public:
    void OnInitialized(std::shared_ptr<IStoreController> c, std::shared_ptr<IExtensionProvider>) override {
        // Purchases are started through this controller, which stays null until initialization has
        // succeeded.
        controller = std::move(c);
        log.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason error) override { log.push_back("init failed"); }
    void OnInitializeFailed(InitializationFailureReason error, const std::string& message) override {
        // Only this overload adds the reason number, so a log of "init failed 0" also shows which
        // of the two was called.
        log.push_back("init failed " + std::to_string(static_cast<int>(error)));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchaseEvent) override {
        log.push_back("bought " + purchaseEvent.purchasedProduct->storeSpecificId);
        return answer;
    }
    void OnPurchaseFailed(std::shared_ptr<StoreProduct> product, PurchaseFailureReason reason) override {
        log.push_back("failed " + std::to_string(static_cast<int>(reason)));
    }
    void OnPurchaseFailed(std::shared_ptr<StoreProduct> product,
                          const PurchaseFailureDescription& description) override {
        // Writes the same text as the overload above, so the tests accept a failure through either
        // one.
        log.push_back("failed " + std::to_string(static_cast<int>(description.reason)));
    }

    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    std::shared_ptr<IStoreController> controller;
    std::vector<std::string> log;
};

class SimulatedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto report = data::AssetDatabase::Shared().LoadText(R"({
            "$type": "engine::services::SimulatedStore", "name": "Store",
            "products": [{"storeId": "gems", "title": "Gems", "priceString": "$1"},
                         {"storeId": "declined", "failPurchaseReason": 5},
                         {"storeId": "gone", "availableToPurchase": false}]})",
                                                             "store.json");
        // A fatal failure here ends SetUp and skips the test body, so no test runs against a store
        // that did not load.
        ASSERT_TRUE(report.Ok());
        builder.AddProduct("gems", StoreProductType::Consumable)
            .AddProduct("declined", StoreProductType::Consumable)
            .AddProduct("gone", StoreProductType::NonConsumable)
            .AddProduct("unknown", StoreProductType::Consumable);
    }
    void TearDown() override {
        data::AssetDatabase::Shared().Clear();
        StandardPurchasingModule::SetStore(nullptr);
    }

    testing_support::TestApp app;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    // Built before SetUp loads the store, so creating the builder cannot depend on the store being
    // there.
    ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
};

TEST_F(SimulatedStoreTest, TheStoreFromDataAnswersOnALaterTick) {
    InAppPurchasing::Initialize(listener, builder);
    EXPECT_TRUE(listener->log.empty()); // never inside the call that asked
    app.Step(1);
    ASSERT_EQ(listener->log, (std::vector<std::string>{"initialized"}));
    auto products = listener->controller->AllProducts();
    ASSERT_EQ(products.size(), 3u); // the store does not know "unknown"
    EXPECT_EQ(products[0]->metadata.localizedTitle, "Gems");
    EXPECT_FALSE(products[2]->availableToPurchase);

    // Three requests are made before any tick. The next one answers them all in the order asked:
    // gems succeeds, declined fails with the 5 from its data, and gone fails with 2 for being
    // unavailable.
    for (const char* id : {"gems", "declined", "gone"}) {
        listener->controller->InitiatePurchase(listener->controller->WithId(id));
    }
    EXPECT_EQ(listener->log.size(), 1u);
    app.Step(1);
    EXPECT_EQ(listener->log,
              (std::vector<std::string>{"initialized", "bought gems", "failed 5", "failed 2"}));
}

TEST_F(SimulatedStoreTest, PendingTransactionsAreDeliveredAgainAtTheNextStart) {
    auto store = data::AssetDatabase::Shared().Get<SimulatedStore>("Store");
    InAppPurchasing::Initialize(listener, builder);
    app.Step(1);
    // The answer is read when the purchase is delivered, so it must be set before the next step.
    listener->answer = PurchaseProcessingResult::Pending;
    listener->controller->InitiatePurchase(listener->controller->WithId("gems"));
    app.Step(1);
    EXPECT_EQ(store->PendingTransactionCount(), 1u);
    EXPECT_EQ(store->CompletedTransactions(), 0);

    listener->answer = PurchaseProcessingResult::Complete;
    // Initializing again stands for a new start of the app. One tick then gives "initialized"
    // followed by a second "bought gems"; without redelivery the last entry would be
    // "initialized". The Complete answer moves the transaction from pending to completed.
    InAppPurchasing::Initialize(listener, builder);
    app.Step(1);
    EXPECT_EQ(listener->log.back(), "bought gems");
    EXPECT_EQ(store->PendingTransactionCount(), 0u);
    EXPECT_EQ(store->CompletedTransactions(), 1);
}

TEST_F(SimulatedStoreTest, WithoutAConfiguredStorePurchasingIsUnavailable) {
    // Emptied after the builder was filled: the store is looked up no earlier than Initialize,
    // which then finds none.
    data::AssetDatabase::Shared().Clear();
    InAppPurchasing::Initialize(listener, builder);
    app.Step(1);
    EXPECT_EQ(listener->log, (std::vector<std::string>{"init failed 0"}));
}

} // namespace
} // namespace engine::services
