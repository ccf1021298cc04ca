/*
 * Saves two named inventories into one stored record, reopens the storage and loads them back by
 * name. The record refers to the live item maps, while a loaded inventory gets a map of its own.
 * Loading a name that was not saved returns false and leaves the inventory empty.
 */
#include <gtest/gtest.h>

#include "framework/core/CurrencyItem.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/econ/TempStorage.h"
#include "framework/modules/inventory/Inventory.h"
#include "framework/modules/inventory/InventoryExtensions.h"
#include "framework/modules/inventory/InventorySaveData.h"

namespace framework::modules::inventory {
namespace {

TEST(InventorySaveTest, InventoriesAreSavedByNameAndComeBackInTheNextRun) {
    auto database = std::make_shared<core::VirtualItemDatabase>();
    for (const char* id : {"coin", "gem"}) {
        auto record = std::make_shared<core::CurrencyItem>();
        record->id = id;
        database->AddRecord(record);
    }
    econ_testing::TempStorage storage;
    Inventory player("player", database);
    Inventory shop("shop", database);
    player.AddItem("coin", 5);
    shop.AddItem("gem", 2);
    // Set by hand before saving, to show that the flag is stored along with the quantity.
    shop.GetItemWithId("gem")->isInfiniteQuantity = true;
    InventoryExtensions::Save(player, *storage);
    InventoryExtensions::Save(shop, *storage);
    auto record = storage->GetProfileData<InventorySaveData>();
    // Two names give two entries in the one record, and player, saved first, is entry 0.
    ASSERT_EQ(record->saveItems.size(), 2u);
    EXPECT_EQ(record->saveItems[0]->items, player.ItemMap()); // the live map itself
    // Added after Save, yet restored below with quantity 1, because the record points to this same
    // map when it is written again.
    player.AddItem("gem", 1);
    storage->SaveSingleProfileData(record); // any later write carries the change

    storage.Reopen();
    Inventory restored("player", database);
    Inventory restoredShop("shop", database);
    Inventory unknown("nobody", database);
    EXPECT_TRUE(InventoryExtensions::Load(restored, *storage));
    EXPECT_TRUE(InventoryExtensions::Load(restoredShop, *storage));
    EXPECT_FALSE(InventoryExtensions::Load(unknown, *storage));
    EXPECT_EQ(restored.GetItemQuantity("coin"), 5);
    EXPECT_EQ(restored.GetItemQuantity("gem"), 1);
    EXPECT_TRUE(restoredShop.GetItemWithId("gem")->isInfiniteQuantity);
    EXPECT_TRUE(unknown.GetAllItems().empty());
    // A loaded inventory works on a copy of the saved map.
    EXPECT_NE(restored.ItemMap(), storage->GetProfileData<InventorySaveData>()->Find("player")->items);
}

} // namespace
} // namespace framework::modules::inventory
