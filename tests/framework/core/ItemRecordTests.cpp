/*
 * Checks how items match tag names and how three kinds of filter pick items out of a table. Small
 * builders make a new tag object for each name, so a match between tag objects has to come from
 * equal names and not from a shared pointer. The matching cases run through both overloads,
 * strings and tag objects, which must agree. The filter test runs against one table and compares
 * the returned ids, order included.
 */
#include <gtest/gtest.h>

#include "framework/core/ItemFilterByAllOfTags.h"
#include "framework/core/ItemFilterByAnyOfTags.h"
#include "framework/core/ItemFilterById.h"
#include "framework/core/VirtualItemDatabase.h"

using namespace framework::core;

namespace {

std::shared_ptr<Tag> MakeTag(const std::string& name) {
    auto tag = std::make_shared<Tag>();
    tag->SetName(name);
    return tag;
}

std::shared_ptr<VirtualItem> MakeItem(const std::string& id, std::vector<std::string> tagNames) {
    auto item = std::make_shared<VirtualItem>();
    item->id = id;
    for (const auto& name : tagNames) {
        item->tags.push_back(MakeTag(name));
    }
    return item;
}

TEST(VirtualItemTest, LimitedQuantityIsTheCapOnlyWhenLimited) {
    VirtualItem item;
    item.limitedQuantity = 12;
    // Without the flag the stored 12 is ignored and -1 stands for no cap.
    EXPECT_EQ(item.GetLimitedQuantity(), -1);
    item.limited = true;
    EXPECT_EQ(item.GetLimitedQuantity(), 12);
}

TEST(VirtualItemTest, TagMatching) {
    using Codes = std::vector<std::string>;
    struct Case {
        std::vector<std::string> itemTags;
        Codes codes;
        bool all;
        bool any;
    } cases[] = {
        {{"fire"}, {"fire", "fire"}, false, true}, // more codes than tags
        {{"fire"}, {"water", "fire"}, false, true},
        {{"fire", "water"}, {"water", "fire"}, true, true},
        {{"fire", "water"}, {"fire", "earth"}, false, true},
        {{"fire"}, {"Fire"}, false, false}, // case-sensitive
        {{}, {"fire"}, false, false},
        {{}, {}, false, false},
        {{"fire"}, {}, true, false},
    };
    // An item without tags fails the all-match even for an empty request, while a tagged item
    // passes it. Asking for "fire" twice fails on an item with one tag, although that name is
    // present.
    for (const Case& c : cases) {
        auto item = MakeItem("x", c.itemTags);
        SCOPED_TRACE(::testing::PrintToString(c.itemTags) + " / " + ::testing::PrintToString(c.codes));
        EXPECT_EQ(item->IsMatchAllOfTags(c.codes), c.all);
        EXPECT_EQ(item->IsMatchAnyOfTags(c.codes), c.any);
        std::vector<std::shared_ptr<Tag>> tags;
        for (const auto& code : c.codes) {
            tags.push_back(MakeTag(code));
        }
        EXPECT_EQ(item->IsMatchAllOfTags(tags), c.all);
        EXPECT_EQ(item->IsMatchAnyOfTags(tags), c.any);
    }
}

TEST(ItemFilterTest, FiltersSelectInTableOrderAndEmptyFiltersMatchNothing) {
    VirtualItemDatabase table;
    table.AddRecord(MakeItem("c", {"pet", "rare"}));
    table.AddRecord(MakeItem("a", {"pet"}));
    table.AddRecord(MakeItem("b", {"charm", "rare"}));

    auto ids = [&](const IItemFilter& filter) {
        std::vector<std::string> result;
        for (const auto& item : table.GetItemWithFilter(filter)) {
            result.push_back(item->id);
        }
        return result;
    };
    using Ids = std::vector<std::string>;
    EXPECT_EQ(ids(ItemFilterByAllOfTags({"pet", "rare"})), (Ids{"c"}));
    EXPECT_EQ(ids(ItemFilterByAnyOfTags({"rare"})), (Ids{"c", "b"}));
    // The ids are asked for as b, c but come back as c, b, because the result follows the order in
    // which records were added.
    EXPECT_EQ(ids(ItemFilterById({"b", "c"})), (Ids{"c", "b"}));
    EXPECT_TRUE(ids(ItemFilterByAllOfTags({})).empty()); // unlike IsMatchAllOfTags with no codes
    EXPECT_TRUE(ids(ItemFilterByAnyOfTags({})).empty());
    EXPECT_TRUE(ids(ItemFilterById({})).empty());
    EXPECT_TRUE(ids(ItemFilterById({"z"})).empty());
}

} // namespace
