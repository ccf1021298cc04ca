#include "framework/modules/actor/CraftDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "framework/core/IVirtualItemDatabase.h"
#include "framework/modules/inventory/IInventory.h"

namespace framework::modules::actor {
namespace {

constexpr int32_t MaxCount = std::numeric_limits<int32_t>::max();

// Whole units in a float amount, truncated toward zero; none for a negative or unreadable amount.
int32_t WholeUnits(float amount) {
    if (!(amount > 0)) {
        return 0;
    }
    if (amount >= static_cast<float>(MaxCount)) {
        return MaxCount;
    }
    return static_cast<int32_t>(amount);
}

} // namespace

std::vector<CraftRecipe> CraftDatabase::GetRecipes(const std::string& itemId) {
    std::shared_ptr<CraftData> record = GetRecord(itemId);
    return record ? record->recipes : std::vector<CraftRecipe>{};
}

std::vector<std::string> CraftDatabase::GetCraftableItems(const std::string& ingredientId) {
    std::vector<std::string> items;
    for (const auto& [id, record] : _records) {
        if (!record) {
            continue;
        }
        bool uses =
            std::any_of(record->recipes.begin(), record->recipes.end(), [&](const CraftRecipe& recipe) {
                return std::any_of(
                    recipe.ingredients.begin(), recipe.ingredients.end(),
                    [&](const CraftIngredient& ingredient) { return ingredient.id == ingredientId; });
            });
        if (uses) {
            items.push_back(record->itemId);
        }
    }
    return items;
}

int32_t CraftDatabase::GetPossibleCraftItemQuantity(const std::string& itemId, const CraftRecipe* recipe,
                                                    const inventory::IInventory* inventory,
                                                    core::IVirtualItemDatabase* itemDatabase) {
    if (!recipe || !inventory || !itemDatabase) {
        return 0;
    }
    int32_t count = MaxCount;
    for (const CraftIngredient& ingredient : recipe->ingredients) {
        std::shared_ptr<inventory::InventoryItem> held = inventory->GetItemWithId(ingredient.id);
        if (!held) {
            count = 0;
            continue;
        }
        if (!(ingredient.require > 0)) {
            engine::Log::Error("CraftDatabase - ingredient " + ingredient.id + " of " + itemId +
                               " needs a positive amount");
            count = 0;
            continue;
        }
        count = std::min(count, WholeUnits(held->quantity / ingredient.require));
    }
    std::shared_ptr<core::VirtualItem> record = itemDatabase->GetRecord(itemId);
    if (record && record->limited && record->limitedQuantity < static_cast<float>(count)) {
        count = WholeUnits(record->limitedQuantity);
    }
    return count;
}

int32_t CraftDatabase::Room(const std::string& itemId, const inventory::IInventory& inventory,
                            core::IVirtualItemDatabase& itemDatabase) {
    std::shared_ptr<core::VirtualItem> record = itemDatabase.GetRecord(itemId);
    if (!record || (record->limited && record->limitedQuantity <= 0)) {
        return 0; // the inventory refuses the item
    }
    std::shared_ptr<inventory::InventoryItem> entry = inventory.GetItemWithId(itemId);
    if (entry && entry->isInfiniteQuantity) {
        return 0; // an infinite entry takes nothing in
    }
    if (!record->limited) {
        return MaxCount;
    }
    if (!entry) {
        return WholeUnits(record->limitedQuantity);
    }
    float limit = record->persistent ? entry->persistentLimitQuantity : record->limitedQuantity;
    return WholeUnits(limit - entry->quantity);
}

void CraftDatabase::Craft(const std::string& itemId, int32_t quantity, const CraftRecipe* recipe,
                          inventory::IInventory* inventory, core::IVirtualItemDatabase* itemDatabase,
                          const CraftCallback& callback) {
    if (!recipe || !inventory || !itemDatabase) {
        return;
    }
    int32_t number =
        std::min(GetPossibleCraftItemQuantity(itemId, recipe, inventory, itemDatabase), quantity);
    if (number > 0) {
        number = std::min(number, Room(itemId, *inventory, *itemDatabase));
    }
    if (number <= 0) {
        if (callback) {
            callback(itemId, 0, inventory);
        }
        return;
    }
    auto source = inventory::InventoryUpdateSource::Make("Craft");
    for (const CraftIngredient& ingredient : recipe->ingredients) {
        float used = ingredient.require * static_cast<float>(number);
        std::shared_ptr<inventory::InventoryItem> held = inventory->GetItemWithId(ingredient.id);
        if (held && held->quantity >= used) {
            inventory->UpdateItem(ingredient.id, -used, source);
        }
    }
    inventory->UpdateItem(itemId, static_cast<float>(number), source);
    if (callback) {
        callback(itemId, number, inventory);
    }
}

} // namespace framework::modules::actor
