#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/IGameDataTable.h"
#include "framework/modules/actor/CraftData.h"

namespace framework::core {
class IVirtualItemDatabase;
}
namespace framework::modules::inventory {
class IInventory;
}

namespace framework::modules::actor {

// The result of a craft: the item, the units crafted (0 when none) and the inventory.
using CraftCallback =
    std::function<void(const std::string& itemId, int32_t quantity, inventory::IInventory* inventory)>;

// The recipe table, which is also the crafting service.
class ICraftDatabase : public virtual core::IGameDataTable<CraftData> {
public:
    // The item's recipes; an empty list for an item without a record.
    virtual std::vector<CraftRecipe> GetRecipes(const std::string& itemId) = 0;
    // The items, in table order, that some recipe makes from the ingredient.
    virtual std::vector<std::string> GetCraftableItems(const std::string& ingredientId) = 0;
    virtual void Craft(const std::string& itemId, int32_t quantity, const CraftRecipe* recipe,
                       inventory::IInventory* inventory, core::IVirtualItemDatabase* itemDatabase,
                       const CraftCallback& callback) = 0;
    virtual int32_t GetPossibleCraftItemQuantity(const std::string& itemId, const CraftRecipe* recipe,
                                                 const inventory::IInventory* inventory,
                                                 core::IVirtualItemDatabase* itemDatabase) = 0;
};

MENAGERIE_INTERFACE(ICraftDatabase, "framework::modules::actor::ICraftDatabase")

} // namespace framework::modules::actor
