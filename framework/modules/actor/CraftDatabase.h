#pragma once

#include "framework/core/ScriptableDataTable.h"
#include "framework/modules/actor/ICraftDatabase.h"

namespace framework::modules::actor {

// Crafts items from an inventory's ingredients by the table's recipes.
class CraftDatabase : public core::ScriptableDataTable<CraftData>, public virtual ICraftDatabase {
public:
    std::vector<CraftRecipe> GetRecipes(const std::string& itemId) override;
    std::vector<std::string> GetCraftableItems(const std::string& ingredientId) override;

    // Crafts as many units as asked, the ingredients allow and the inventory can still take of the
    // item (its limit, an infinite entry or an item it would refuse), so no ingredient is spent on
    // a unit the inventory would not keep. The callback gets the units crafted, 0 included; it is
    // not called without a recipe, inventory or item table.
    void Craft(const std::string& itemId, int32_t quantity, const CraftRecipe* recipe,
               inventory::IInventory* inventory, core::IVirtualItemDatabase* itemDatabase,
               const CraftCallback& callback) override;

    // The units the held ingredients make, at most the item's limit. An ingredient that is not held,
    // or whose required amount is not positive (a broken recipe, logged), allows none.
    int32_t GetPossibleCraftItemQuantity(const std::string& itemId, const CraftRecipe* recipe,
                                         const inventory::IInventory* inventory,
                                         core::IVirtualItemDatabase* itemDatabase) override;

private:
    // How many more units of the item the inventory keeps.
    static int32_t Room(const std::string& itemId, const inventory::IInventory& inventory,
                        core::IVirtualItemDatabase& itemDatabase);
};

MENAGERIE_TYPE(CraftDatabase, "framework::modules::actor::CraftDatabase", core::BaseScriptableDataTable,
               ICraftDatabase)

} // namespace framework::modules::actor
