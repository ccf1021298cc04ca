/*
 * Tests how reward packs are drawn, opened and listed. The helpers build packs out of tiers and
 * weighted entries and put them in the item table, where the opener finds them by id. Most tests
 * call GiveBundles directly and look at the drawn entries; one goes through Process to check the
 * reported result and the seller's stock. Draws use the shared random generator, which SetUp seeds
 * so that each run repeats.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/os/Random.h"
#include "framework/core/CurrencyItem.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/exchange/ExchangeRateTable.h"
#include "framework/modules/exchange/ExchangeResult.h"
#include "framework/modules/exchange/OpenRewardExchangeModule.h"
#include "framework/modules/exchange/TradeHelper.h"
#include "framework/modules/inventory/Inventory.h"
#include "support/LogCapture.h"

namespace framework::modules::exchange {
namespace {

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::os::Random::Shared().Seed(11);
        for (const char* id : {"coin", "gem", "sword", "shield"}) {
            Item(id);
        }
        // The only limited item here: an inventory holds at most 5 potions.
        Item("potion", true, 5);
        inventory = std::make_shared<inventory::Inventory>("player", items);
    }

    void Item(const std::string& id, bool limited = false, float limit = 0) {
        auto record = std::make_shared<core::CurrencyItem>();
        record->id = id;
        record->limited = limited;
        record->limitedQuantity = limit;
        items->AddRecord(record);
    }
    // `weight` counts relative to the other entries of the tier and is not a chance by itself. The
    // entry is shared with the pack, so a quantity changed by a draw can be read back through the
    // returned pointer.
    static std::shared_ptr<BundleItem> Entry(const std::string& id, float weight, float quantity = 1) {
        auto entry = std::make_shared<BundleItem>();
        entry->itemId = id;
        entry->probability = weight;
        entry->quantity = quantity;
        return entry;
    }
    // Adds the pack to the item table as well, so that an entry of another pack can name it by id.
    std::shared_ptr<ItemBundlePack> Pack(const std::string& id, std::vector<ItemBundle> tiers) {
        auto pack = std::make_shared<ItemBundlePack>();
        pack->id = id;
        pack->bundleTiers = std::move(tiers);
        items->AddRecord(pack);
        return pack;
    }
    // `chance` decides whether the tier opens at all; `count` is the number of draws once it does.
    static ItemBundle Tier(std::vector<std::shared_ptr<BundleItem>> entries, int count, bool repeat = false,
                           float chance = 1) {
        ItemBundle tier;
        tier.probability = chance;
        tier.rewardCount = count;
        tier.allowYieldSameItem = repeat;
        tier.bundleItems = std::move(entries);
        return tier;
    }
    // Keeps the order of the draws and any duplicates.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<BundleItem>>& drawn) {
        std::vector<std::string> ids;
        for (const auto& entry : drawn) {
            ids.push_back(entry->itemId);
        }
        return ids;
    }

    std::shared_ptr<core::VirtualItemDatabase> items = std::make_shared<core::VirtualItemDatabase>();
    std::shared_ptr<ExchangeRateTable> rates = std::make_shared<ExchangeRateTable>();
    // Must stay declared below `items` and `rates`, which have to exist when it is initialized.
    OpenRewardExchangeModule opener{items, rates};
    std::shared_ptr<inventory::Inventory> inventory;
};

TEST_F(BundleTest, TiersDrawEachEntryOnceUnlessRepeatsAreAllowed) {
    auto pack = Pack("chest", {Tier({Entry("coin", 1), Entry("gem", 2), Entry("sword", 3)}, 3)});
    for (int seed = 0; seed < 20; ++seed) {
        engine::os::Random::Shared().Seed(seed);
        auto drawn = Ids(opener.GiveBundles(*pack, inventory));
        // The order of the draws depends on the seed; only the set of items is fixed, since three
        // draws without repeats use up all three entries.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"coin", "gem", "sword"}));
    }
    // More draws than entries: the extra draws give nothing.
    auto small = Pack("small", {Tier({Entry("coin", 1), Entry("gem", 1)}, 3)});
    EXPECT_EQ(opener.GiveBundles(*small, inventory).size(), 2u);
    auto repeating = Pack("repeat", {Tier({Entry("coin", 1)}, 3, true)});
    EXPECT_EQ(Ids(opener.GiveBundles(*repeating, inventory)),
              (std::vector<std::string>{"coin", "coin", "coin"}));
    // A tier of chance 0 practically never opens.
    auto closed = Pack("closed", {Tier({Entry("coin", 1)}, 1, false, 0)});
    EXPECT_TRUE(opener.GiveBundles(*closed, inventory).empty());
}

TEST_F(BundleTest, DrawsFollowTheWeights) {
    auto pack = Pack("chest", {Tier({Entry("coin", 1), Entry("gem", 3)}, 1)});
    std::map<std::string, int> counts;
    for (int i = 0; i < 2000; ++i) {
        for (const auto& id : Ids(opener.GiveBundles(*pack, inventory))) {
            ++counts[id];
        }
    }
    // Each opening gave exactly one item, so no draw was lost.
    EXPECT_EQ(counts["coin"] + counts["gem"], 2000);
    // Weights 1 and 3 give gem a share of 3 / 4 = 0.75. Over 2000 draws the standard deviation is
    // about 0.01, so the tolerance of 0.05 leaves ample room.
    EXPECT_NEAR(counts["gem"] / 2000.0, 0.75, 0.05);
}

TEST_F(BundleTest, MissingRecordsAndFullLimitsPassTheirWeightOn) {
    // The first candidate's item has no record: a draw that lands on it goes on to the next one
    // with the same value, so the second is given whatever is drawn.
    auto pack = Pack("chest", {Tier({Entry("ghost", 1), Entry("gem", 100)}, 1)});
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Ids(opener.GiveBundles(*pack, inventory)), (std::vector<std::string>{"gem"}));
    }
    // A limited item held at its limit is passed over; below it the quantity is cut to what fits.
    auto potion = Entry("potion", 1, 4);
    // Both packs hold the same `potion` object, so a quantity cut while opening one is seen by the
    // other.
    auto potions = Pack("potions", {Tier({potion, Entry("shield", 100)}, 1)});
    inventory->AddItem("potion", 3);
    auto onlyPotion = Pack("potion_only", {Tier({potion}, 1)});
    EXPECT_EQ(Ids(opener.GiveBundles(*onlyPotion, inventory)), (std::vector<std::string>{"potion"}));
    // The entry asks for 4, but with 3 held and a limit of 5 only 2 fit. Passing false reads the
    // quantity the draw left behind.
    EXPECT_EQ(potion->GetQuantity(false), 2);
    // Brings the potions to 5, the limit, so the single-entry pack has nothing left to give.
    inventory->AddItem("potion", 2);
    EXPECT_TRUE(opener.GiveBundles(*onlyPotion, inventory).empty());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Ids(opener.GiveBundles(*potions, inventory)), (std::vector<std::string>{"shield"}));
    }
}

TEST_F(BundleTest, QuantitiesFromRanges) {
    BundleItem integer;
    integer.useRange = true;
    integer.minQuantity = 1;
    integer.maxQuantity = 5;
    // Keeps the default bounds, from which each draw is expected to give 0.
    BundleItem zeroToOne;
    zeroToOne.useRange = true;
    // With 200 draws, a 5 would almost surely turn up if the upper bound were included.
    for (int i = 0; i < 200; ++i) {
        float drawn = integer.GetQuantity(true);
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 4); // the upper bound is excluded
        EXPECT_EQ(zeroToOne.GetQuantity(true), 0);
    }
    EXPECT_EQ(integer.GetQuantity(false), integer.GetQuantity(false)); // kept until recalculated
    // The new quantity may lie outside the range, as 7 does here, and ends the use of the range
    // for this entry.
    integer.ChangeQuantity(7);
    EXPECT_EQ(integer.GetQuantity(false), 7);
    integer.quantity = 3;
    EXPECT_EQ(integer.GetQuantity(true), 3); // a changed entry is a fixed one
}

TEST_F(BundleTest, PacksOpenInsidePacksAndASelfContainingPackStops) {
    auto inner = Pack("inner", {Tier({Entry("sword", 1)}, 1), Tier({Entry("shield", 1)}, 1)});
    auto outer = Pack("outer", {Tier({Entry("inner", 1)}, 1), Tier({Entry("coin", 1)}, 1)});
    // The inner pack is replaced by its contents at the place where it was drawn, so its items
    // come before the coin of the outer pack's second tier.
    EXPECT_EQ(Ids(opener.GiveBundles(*outer, inventory)),
              (std::vector<std::string>{"sword", "shield", "coin"}));

    // Created before the opening, so that the warning is captured.
    testing_support::LogCapture logs;
    // Each level draws itself up to three times. If every draw opened the pack, a depth of 2 would
    // give 1 + 3 + 9 = 13 gems; the expected depth + 1, here 3, means that each level is opened
    // just once.
    auto loop = Pack("loop", {Tier({Entry("loop", 1)}, 3, true), Tier({Entry("gem", 1)}, 1)});
    auto drawn = opener.GiveBundles(*loop, inventory);
    // Every level that was opened still gives its gem; the cut-off level gives nothing.
    EXPECT_EQ(drawn.size(), static_cast<size_t>(OpenRewardExchangeModule::MaxBundleDepth + 1));
    EXPECT_EQ(logs.CountContaining("Bundle pack loop is nested more than"), 1);
}

TEST_F(BundleTest, TheResultListsWhatThePackGave) {
    auto gems = Entry("gem", 1);
    gems->useRange = true;
    gems->minQuantity = 2;
    // The upper bound is excluded, so the range 2 to 3 always yields 2 and the result can be
    // compared exactly.
    gems->maxQuantity = 3;
    Pack("chest", {Tier({gems, Entry("coin", 1, 5)}, 2)});
    auto seller = std::make_shared<inventory::Inventory>("stock", items);
    seller->AddItem("chest", 4);
    Seller side(seller, seller);
    ExchangeValue received;
    // The handler writes to a local variable by reference and stays subscribed, so the second
    // Process call below overwrites `received`. Nothing may be processed after the test body ends.
    opener.OnProcessCompleted().Subscribe(
        [&](const ExchangeValue& value, const ExchangeCustomParams&) { received = value; });
    opener.Process(std::make_shared<Seller>(side),
                   std::make_shared<Buyer>(inventory, "chest", 1, inventory, true), nullptr, nullptr);
    auto result = std::dynamic_pointer_cast<ExchangeResult>(received);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->requestItemId, "chest");
    ASSERT_EQ(result->receivedItemList.size(), 2u);
    // The order of the two draws is random, so quantities are looked up by item id.
    std::map<std::string, float> quantities;
    for (const auto& item : result->receivedItemList) {
        quantities[item->itemId] = item->quantity;
    }
    EXPECT_EQ(quantities["gem"], 2);
    EXPECT_EQ(quantities["coin"], 5);
    EXPECT_EQ(seller->GetItemQuantity("chest"), 3);

    // An empty opening completes with an empty list.
    Pack("empty", {});
    // Runs without a seller. The earlier result listed two items, so an empty list also proves
    // that this call reported.
    opener.Process(nullptr, std::make_shared<Buyer>(inventory, "empty", 1, inventory, true), nullptr,
                   nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<ExchangeResult>(received)->receivedItemList.empty());
}

TEST_F(BundleTest, PeekingListsEveryEntryWithoutDrawing) {
    Pack("chest", {Tier({Entry("coin", 1), Entry("gem", 1)}, 1),
                   Tier({Entry("sword", 1), Entry("shield", 1), Entry("potion", 1)}, 1)});
    // The rate has no fee, because peeking only needs it to get from the exchange id to the item
    // id.
    auto rate = std::make_shared<ExchangeRate>();
    rate->exchangeId = "buy_chest";
    rate->itemId = "chest";
    rates->AddRecord(rate);
    // Entries come tier by tier in the order they were added, 2 + 3 = 5 in all, although opening
    // the pack would draw only one from each tier.
    EXPECT_EQ(Ids(TradeHelper::PeekRewardInfo("chest", items.get())),
              (std::vector<std::string>{"coin", "gem", "sword", "shield", "potion"}));
    EXPECT_EQ(TradeHelper::PeekRewardInfo("buy_chest", rates.get(), items.get()).size(), 5u);
    // An item that is not a pack and an id that is unknown both give an empty list.
    EXPECT_TRUE(TradeHelper::PeekRewardInfo("coin", items.get()).empty());
    EXPECT_TRUE(TradeHelper::PeekRewardInfo("nothing", rates.get(), items.get()).empty());
}

} // namespace
} // namespace framework::modules::exchange
