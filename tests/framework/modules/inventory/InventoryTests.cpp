/*
 * Checks how Inventory changes quantities, applies limits, reports updates and answers queries.
 * The fixture fills a database with items that have different limits and collects warnings, errors
 * and update events in vectors for the tests to compare. An event carries the change that was
 * really applied, so a capped change shows a smaller number and a refused one on a held item shows
 * 0. The vectors grow during a test, so the indexes used on them depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/CurrencyItem.h"
#include "framework/core/FeatureItem.h"
#include "framework/core/ItemFilterById.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/inventory/Inventory.h"

namespace framework::modules::inventory {
namespace {

// One update event kept as plain values, so it can be checked after the call that raised it has
// ended.
struct Update {
    std::string itemId;
    // The signed change, not the new total: removing 2 gives -2.
    float quantity;
    std::string source;
};

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // coin has no limit, gem stops at 10 and badge at 3 with the persistent flag. token is
        // persistent without a limit, and broken is limited to 0, which makes adding it an error.
        Add<core::CurrencyItem>("coin");
        Add<core::FeatureItem>("gem", true, 10);
        Add<core::FeatureItem>("badge", true, 3, true);
        Add<core::FeatureItem>("token", false, 0, true);
        Add<core::FeatureItem>("broken", true, 0);
        inventory = std::make_shared<Inventory>("player", database);
        inventory->LogWarning = [this](const std::string& m) { warnings.push_back(m); };
        inventory->LogError = [this](const std::string& m) { errors.push_back(m); };
        inventory->OnItemUpdated().Subscribe([this](IInventory*, const std::string& id, float quantity,
                                                    const InventoryUpdateSourcePtr& source) {
            // The source is null when the caller passed none, hence the placeholder.
            updates.push_back(Update{id, quantity, source ? source->source : "<none>"});
        });
    }

    // T decides which GetItemWithType queries find the item. The default arguments give an item
    // that is neither limited nor persistent.
    template <class T>
    std::shared_ptr<T> Add(const std::string& id, bool limited = false, float limit = 0,
                           bool persistent = false) {
        auto record = std::make_shared<T>();
        record->id = id;
        record->limited = limited;
        record->limitedQuantity = limit;
        record->persistent = persistent;
        database->AddRecord(record);
        return record;
    }

    // Shared with the inventory, so a record changed by a test is changed for the inventory too.
    std::shared_ptr<core::VirtualItemDatabase> database = std::make_shared<core::VirtualItemDatabase>();
    std::shared_ptr<Inventory> inventory;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    std::vector<Update> updates;
};

TEST_F(InventoryTest, LimitedItemsAreCappedWithAWarning) {
    inventory->AddItem("gem", 15);
    EXPECT_EQ(inventory->GetItemQuantity("gem"), 10);
    inventory->AddItem("gem", 5);
    EXPECT_EQ(inventory->GetItemQuantity("gem"), 10);
    // Two adds went over the limit, but there is one warning. Its 10/10 is the quantity held and
    // the limit.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "item gem had reach limited 10/10");
    inventory->RemoveItem("gem", 2);
    // The removal left 8, so only 2 of these 5 fit, and the event reports 2.
    inventory->AddItem("gem", 5, InventoryUpdateSource::Make("Exchange"));
    EXPECT_EQ(inventory->GetItemQuantity("gem"), 10);
    ASSERT_EQ(updates.size(), 4u);
    EXPECT_EQ(updates[0].quantity, 10);
    EXPECT_EQ(updates[1].quantity, 0); // the refused add still reports, with 0
    EXPECT_EQ(updates[2].quantity, -2);
    EXPECT_EQ(updates[3].quantity, 2);
    EXPECT_EQ(updates[3].source, "Exchange");
    EXPECT_EQ(updates[0].source, "<none>");
    // The entry records the limit even though gem is not a persistent item.
    EXPECT_EQ(inventory->GetItemWithId("gem")->persistentLimitQuantity, 10);
}

TEST_F(InventoryTest, RefusedChangesLeaveNoEntryAndRaiseNothing) {
    inventory->AddItem("coin", 0);
    inventory->RemoveItem("coin", -1);
    inventory->UpdateItem("coin", -3);
    inventory->SetItem("coin", -1);
    inventory->UpdateItem("nothing", 1);
    inventory->AddItem("broken", 1);
    EXPECT_FALSE(inventory->HasItem("coin"));
    EXPECT_TRUE(updates.empty());
    // Six calls give four errors: a negative UpdateItem or SetItem on an item that is not held
    // does nothing and logs no error. AddItem refuses 0 just as it refuses a negative number.
    EXPECT_EQ(errors, (std::vector<std::string>{"Cant add item coin with negative quantity of 0",
                                                "Cant reduce item coin with negative quantity of -1",
                                                "Database not contains item nothing!!!",
                                                "Item broken had limited of 0!!!"}));

    // Built without a database: the add and the type query each log the error, and the query
    // returns an empty list.
    Inventory detached;
    std::vector<std::string> detachedErrors;
    detached.LogError = [&](const std::string& m) { detachedErrors.push_back(m); };
    detached.AddItem("coin", 1);
    EXPECT_EQ(detached.GetItemWithType<core::VirtualItem>().size(), 0u);
    EXPECT_EQ(detachedErrors,
              (std::vector<std::string>{"Database had not been added!!!", "Database had not been added!!!"}));
    EXPECT_EQ(detached.Name(), "Default Inventory");
}

TEST_F(InventoryTest, UpdatesOfHeldItems) {
    inventory->AddItem("coin", 3);
    // On a held item a change of 0 is not refused and still raises an event.
    inventory->UpdateItem("coin", 0);
    inventory->RemoveItem("coin", 5);
    EXPECT_EQ(inventory->GetItemQuantity("coin"), -2); // no lower bound
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[1].quantity, 0);

    inventory->SetItem("coin", 5);
    inventory->SetItem("coin", 8);
    inventory->SetItem("coin", 5);
    // SetItem reports the difference from the old quantity: -2 to 5 is 7, 5 to 8 is 3, and 8 back
    // to 5 is -3.
    EXPECT_EQ(updates[3].quantity, 7);
    EXPECT_EQ(updates[4].quantity, 3);
    EXPECT_EQ(updates[5].quantity, -3);
    inventory->SetItem("gem", 4);
    // 40 is cut to the limit of 10, which from 4 is a change of 6.
    inventory->SetItem("gem", 40);
    EXPECT_EQ(inventory->GetItemQuantity("gem"), 10);
    EXPECT_EQ(updates.back().quantity, 6);
}

TEST_F(InventoryTest, InfiniteEntriesNeverChange) {
    inventory->AddItem("coin", 4);
    inventory->GetItemWithId("coin")->isInfiniteQuantity = true;
    // Drops the event of the first add, so the four events counted below belong to the four calls
    // that follow.
    updates.clear();
    inventory->AddItem("coin", 5);
    inventory->RemoveItem("coin", 5);
    inventory->UpdateItem("coin", -1);
    inventory->SetItem("coin", 1);
    EXPECT_EQ(inventory->GetItemQuantity("coin"), 4);
    ASSERT_EQ(updates.size(), 4u);
    for (const auto& update : updates) {
        EXPECT_EQ(update.quantity, 0);
    }
    // All four ignored changes raise an event, but they give only one warning between them.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Cant set quantity for infinity item"}));
}

TEST_F(InventoryTest, PersistentItemsKeepTheLimitTheirEntryWasCreatedWith) {
    inventory->AddItem("badge", 2);
    // Raised after the entry was created with a limit of 3, so the next add ends at 3 and not at
    // 6.
    database->GetRecord("badge")->limitedQuantity = 6;
    inventory->AddItem("badge", 5);
    EXPECT_EQ(inventory->GetItemQuantity("badge"), 3);
    inventory->AddItem("token", 2);
    EXPECT_EQ(inventory->GetItemWithId("token")->persistentLimitQuantity, 0); // persistent, no limit
    // The stored 0 does not act as a cap: 2 + 2 gives 4.
    inventory->AddItem("token", 2);
    EXPECT_EQ(inventory->GetItemQuantity("token"), 4);

    // An entry that came in without a stored limit refuses every increase.
    auto starting = std::make_shared<InventoryItemMap>();
    starting->Append("badge", std::make_shared<InventoryItem>("badge", 1));
    Inventory restored("restored", database, starting);
    std::vector<std::string> restoredWarnings;
    restored.LogWarning = [&](const std::string& m) { restoredWarnings.push_back(m); };
    restored.AddItem("badge", 1);
    EXPECT_EQ(restored.GetItemQuantity("badge"), 1);
    // The entry holds 1, and -1 is the limit shown when none was stored. It blocks the add, unlike
    // the stored 0 of token above.
    EXPECT_EQ(restoredWarnings, (std::vector<std::string>{"item badge had reach limited 1/-1"}));
    // Starting items are copied into a map of its own, the entries shared.
    EXPECT_NE(restored.ItemMap(), starting);
    // Both maps point to the same entry object, so a quantity changed through one shows in the
    // other.
    EXPECT_EQ(restored.GetItemWithId("badge"), *starting->TryGet("badge"));
}

TEST_F(InventoryTest, QueriesAndRemovals) {
    inventory->AddItem("gem", 1);
    inventory->AddItem("coin", 1);
    inventory->AddItem("token", 1);
    EXPECT_EQ(inventory->GetItemWithId(""), nullptr);
    EXPECT_EQ(inventory->GetItemWithId("missing"), nullptr);
    EXPECT_EQ(inventory->GetItemQuantity("missing"), 0);
    EXPECT_EQ(inventory->GetAllItems().size(), 3u);

    auto currencies = inventory->GetItemWithType<core::CurrencyItem>();
    ASSERT_EQ(currencies.size(), 1u);
    EXPECT_EQ(currencies[0]->itemId, "coin");
    // Filter results follow the table's order, not the inventory's.
    core::ItemFilterById filter({"token", "coin"});
    auto filtered = inventory->GetItemWithFilter(filter);
    ASSERT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered[0]->itemId, "coin");
    EXPECT_EQ(filtered[1]->itemId, "token");

    std::vector<std::string> cleared;
    int cleanups = 0;
    inventory->OnItemCleared().Subscribe(
        [&](IInventory*, const std::string& id, const InventoryUpdateSourcePtr&) { cleared.push_back(id); });
    inventory->OnItemCleanup().Subscribe([&](IInventory*, const InventoryUpdateSourcePtr&) { ++cleanups; });
    // Takes gem and token out together, which leaves only coin for the calls below.
    auto features = inventory->TakeItemWithType<core::FeatureItem>();
    EXPECT_EQ(features.size(), 2u);
    EXPECT_EQ(inventory->TakeItem("coin")->itemId, "coin");
    EXPECT_EQ(inventory->TakeItem("coin"), nullptr);
    EXPECT_TRUE(cleared.empty()); // taking raises nothing
    // coin was taken out above, so it is put back to give ClearItem something to clear. The second
    // ClearItem finds nothing and raises no event.
    inventory->AddItem("coin", 1);
    inventory->ClearItem("coin");
    inventory->ClearItem("coin");
    // The inventory is already empty here, and Cleanup still raises its event.
    inventory->Cleanup();
    EXPECT_EQ(cleared, (std::vector<std::string>{"coin"}));
    EXPECT_EQ(cleanups, 1);
}

} // namespace
} // namespace framework::modules::inventory
