/*
 * Checks how many units a recipe yields from an inventory, what crafting takes and adds, and how
 * recipes are found by result or by ingredient. The yield is bounded by the request, by the
 * ingredients held and by the room the inventory has for the item, and ingredients are spent only
 * on units that are kept. The fixture fills an item table, puts an inventory over it and wraps
 * Craft(), so tests can compare the number the callback reports with the quantities held
 * afterwards.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/actor/CraftDatabase.h"
#include "framework/modules/actor/MaterialItem.h"
#include "framework/modules/inventory/Inventory.h"
#include "support/LogCapture.h"

using namespace framework::modules::actor;
using framework::core::VirtualItem;
using framework::core::VirtualItemDatabase;
using framework::modules::inventory::IInventory;
using framework::modules::inventory::Inventory;

namespace {

// Keeps the order of the parts and any repeated id, so a recipe can name one ingredient on several
// lines.
CraftRecipe Recipe(std::vector<std::pair<std::string, float>> parts) {
    CraftRecipe recipe;
    for (auto& [id, require] : parts) {
        CraftIngredient ingredient;
        ingredient.id = id;
        ingredient.require = require;
        recipe.ingredients.push_back(ingredient);
    }
    return recipe;
}

class CraftTest : public ::testing::Test {
protected:
    CraftTest() {
        for (const char* id : {"ore", "wood"}) {
            auto material = std::make_shared<MaterialItem>();
            material->SetId(id);
            items->AddRecord(material);
        }
        Item("axe");
        Item("ring", 2);
        Item("torch", 5);
        Item("relic", 3, true);
        inventory = std::make_shared<Inventory>(items);
    }
    // A limit of 0 means unlimited, so ring, torch and relic are the capped items, at 2, 5 and 3.
    void Item(const std::string& id, float limit = 0, bool persistent = false) {
        auto item = std::make_shared<VirtualItem>();
        item->SetId(id);
        item->limited = limit > 0;
        item->limitedQuantity = limit;
        item->persistent = persistent;
        items->AddRecord(item);
    }
    // Crafts and answers the units reported, -1 when the callback did not run.
    int Craft(const std::string& itemId, int quantity, const CraftRecipe& recipe) {
        int reported = -1;
        // The callback has to run before Craft() returns, because it writes to a local variable
        // that is read right after the call.
        crafts.Craft(itemId, quantity, &recipe, inventory.get(), items.get(),
                     [&](const std::string& id, int32_t units, IInventory* where) {
                         EXPECT_EQ(id, itemId);
                         EXPECT_EQ(where, inventory.get());
                         reported = units;
                     });
        return reported;
    }
    // Gives 0 for an item with no entry, which the case of the unknown shield relies on.
    float Held(const std::string& id) { return inventory->GetItemQuantity(id); }

    std::shared_ptr<VirtualItemDatabase> items = std::make_shared<VirtualItemDatabase>();
    std::shared_ptr<Inventory> inventory;
    CraftDatabase crafts;
    CraftRecipe axeRecipe = Recipe({{"ore", 2}, {"wood", 3}});
};

} // namespace

TEST_F(CraftTest, CraftsWhatTheIngredientsAllow) {
    inventory->AddItem("ore", 7);
    inventory->AddItem("wood", 10);
    // 7 ore at 2 each and 10 wood at 3 each both allow 3 axes. A request for 5 therefore makes 3,
    // costs 6 ore and 9 wood, and leaves 1 of each.
    EXPECT_EQ(crafts.GetPossibleCraftItemQuantity("axe", &axeRecipe, inventory.get(), items.get()), 3);
    EXPECT_EQ(Craft("axe", 5, axeRecipe), 3);
    EXPECT_FLOAT_EQ(Held("ore"), 1);
    EXPECT_FLOAT_EQ(Held("wood"), 1);
    EXPECT_FLOAT_EQ(Held("axe"), 3);

    // The callback runs here too and reports 0, so a caller hears of a craft that made nothing.
    EXPECT_EQ(Craft("axe", 0, axeRecipe), 0); // asked for none
    EXPECT_EQ(Craft("axe", 1, axeRecipe), 0); // not enough left
    EXPECT_FLOAT_EQ(Held("ore"), 1);

    // With no ingredients only the item's own limit bounds the count: none for axe, 2 for ring.
    CraftRecipe nothing;
    EXPECT_EQ(crafts.GetPossibleCraftItemQuantity("axe", &nothing, inventory.get(), items.get()), INT32_MAX);
    EXPECT_EQ(crafts.GetPossibleCraftItemQuantity("ring", &nothing, inventory.get(), items.get()), 2);
}

// Each line of one ingredient was checked against the whole amount held and a short line was
// skipped: two axes of 2 + 3 ore came for 4 ore instead of 10.
TEST_F(CraftTest, LinesOfOneIngredientAreAddedUpAndTakenInFull) {
    // The lines add up to 5 ore and 1 wood per axe. 6 ore would allow three axes by the first line
    // alone and two by the last, but only one by the sum, which leaves 1 ore and 4 wood.
    CraftRecipe twoLines = Recipe({{"ore", 2}, {"wood", 1}, {"ore", 3}});
    inventory->AddItem("ore", 6);
    inventory->AddItem("wood", 5);
    EXPECT_EQ(crafts.GetPossibleCraftItemQuantity("axe", &twoLines, inventory.get(), items.get()), 1);
    EXPECT_EQ(Craft("axe", 2, twoLines), 1);
    EXPECT_FLOAT_EQ(Held("ore"), 1);
    EXPECT_FLOAT_EQ(Held("wood"), 4);
    EXPECT_FLOAT_EQ(Held("axe"), 1);
    EXPECT_EQ(Craft("axe", 1, twoLines), 0);
    EXPECT_FLOAT_EQ(Held("ore"), 1);
}

TEST_F(CraftTest, AnIngredientNotHeldCraftsNothing) {
    inventory->AddItem("ore", 7);
    // The ore would do for three axes, but the absent wood brings the count to 0, and no ore is
    // taken.
    EXPECT_EQ(crafts.GetPossibleCraftItemQuantity("axe", &axeRecipe, inventory.get(), items.get()), 0);
    EXPECT_EQ(Craft("axe", 1, axeRecipe), 0);
    EXPECT_FLOAT_EQ(Held("ore"), 7);
    EXPECT_FALSE(inventory->HasItem("axe"));
}

TEST_F(CraftTest, MissingPartsReturnWithoutTheCallback) {
    int calls = 0;
    auto count = [&](const std::string&, int32_t, IInventory*) { ++calls; };
    // A null inventory, recipe or item table ends the call before the callback, unlike a valid
    // request that yields 0.
    crafts.Craft("axe", 1, &axeRecipe, nullptr, items.get(), count);
    crafts.Craft("axe", 1, nullptr, inventory.get(), items.get(), count);
    crafts.Craft("axe", 1, &axeRecipe, inventory.get(), nullptr, count);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(crafts.GetPossibleCraftItemQuantity("axe", &axeRecipe, nullptr, items.get()), 0);
}

TEST_F(CraftTest, OnlyWhatTheInventoryKeepsIsCrafted) {
    CraftRecipe oreOnly = Recipe({{"ore", 1}});
    // The infinite flag is set on an existing entry, so such a case needs heldBefore above 0.
    struct Case {
        const char* name;
        std::string item;
        float heldBefore;
        bool infinite;
        int expected;
    };
    // Every case asks for 5 with 10 ore at 1 each, so the ore is never the bound. A torch with 4
    // of 5 held has room for 1, and a relic with 1 of 3 held for 2, which leaves 8 ore.
    for (const Case& c :
         {Case{"item limit caps the ingredients", "ring", 0, false, 2},
          Case{"room left under the limit", "torch", 4, false, 1}, Case{"at the limit", "torch", 5, false, 0},
          Case{"infinite entry takes nothing", "axe", 1, true, 0},
          Case{"item the table lacks", "shield", 0, false, 0},
          Case{"persistent item keeps its entry's limit", "relic", 1, false, 2}}) {
        SCOPED_TRACE(c.name);
        // Craft() and Held() read the fixture's member, so it is replaced for each case and
        // nothing carries over.
        inventory = std::make_shared<Inventory>(items);
        inventory->AddItem("ore", 10);
        if (c.heldBefore > 0) {
            inventory->AddItem(c.item, c.heldBefore);
        }
        if (c.infinite) {
            inventory->GetItemWithId(c.item)->isInfiniteQuantity = true;
        }
        EXPECT_EQ(Craft(c.item, 5, oreOnly), c.expected);
        EXPECT_FLOAT_EQ(Held("ore"), 10 - c.expected); // no ingredient spent on a refused unit
        EXPECT_FLOAT_EQ(Held(c.item), c.heldBefore + (c.infinite ? 0 : c.expected));
    }
}

TEST_F(CraftTest, BrokenRecipesAndNegativeRequestsCraftNothing) {
    testing_support::LogCapture logs;
    inventory->AddItem("ore", 10);
    inventory->AddItem("wood", 10);
    // One line requiring 0 spoils the whole recipe: the wood would allow three axes, yet none is
    // made and one error is logged.
    CraftRecipe free = Recipe({{"ore", 0}, {"wood", 1}});
    EXPECT_EQ(Craft("axe", 3, free), 0);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    // A negative request counts as 0, so it cannot run the exchange backwards and give ingredients
    // back.
    EXPECT_EQ(Craft("axe", -2, axeRecipe), 0);
    EXPECT_FLOAT_EQ(Held("ore"), 10);
    EXPECT_FLOAT_EQ(Held("wood"), 10);
    // This leaves -5 ore, and the possible count stops at 0 instead of going below it.
    inventory->RemoveItem("ore", 15); // held quantities may go negative
    EXPECT_EQ(crafts.GetPossibleCraftItemQuantity("axe", &axeRecipe, inventory.get(), items.get()), 0);
}

TEST_F(CraftTest, RecipeLookups) {
    auto axe = std::make_shared<CraftData>();
    axe->SetId("axe");
    axe->recipes = {Recipe({{"ore", 2}}), Recipe({{"ore", 1}, {"wood", 4}})};
    auto torch = std::make_shared<CraftData>();
    torch->SetId("torch");
    torch->recipes = {Recipe({{"wood", 1}})};
    crafts.AddRecord(axe);
    crafts.AddRecord(torch);

    EXPECT_EQ(crafts.GetRecipes("axe").size(), 2u);
    EXPECT_TRUE(crafts.GetRecipes("ring").empty());
    // Both axe recipes use ore, yet axe is listed once. Wood is only in its second recipe, so the
    // search has to look past the first.
    EXPECT_EQ(crafts.GetCraftableItems("ore"), (std::vector<std::string>{"axe"}));
    EXPECT_EQ(crafts.GetCraftableItems("wood"), (std::vector<std::string>{"axe", "torch"}));
    EXPECT_TRUE(crafts.GetCraftableItems("gem").empty());
    EXPECT_EQ(axe->recipes[1].IngredientIds(), (std::vector<std::string>{"ore", "wood"}));
}
