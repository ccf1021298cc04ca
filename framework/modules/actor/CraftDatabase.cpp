/*
 * Answers which recipes make an item and which items use an ingredient, and carries out crafting
 * against an inventory. A craft first narrows the wanted quantity by the held ingredients, the
 * item's limit and the inventory's room, then checks the full price, and only then changes the
 * inventory. Amounts are floats while crafted units are whole, so each conversion goes through
 * WholeUnits. Recipe lines naming the same item are added up before any check, since checking them
 * one by one would count the same stock twice.
 */
#include "framework/modules/actor/CraftDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "framework/core/IVirtualItemDatabase.h"
#include "framework/modules/inventory/IInventory.h"
#include "framework/modules/inventory/Inventory.h"

namespace framework::modules::actor {
namespace {

constexpr int32_t MaxCount = std::numeric_limits<int32_t>::max();

// Whole units in a float amount, truncated toward zero; none for a negative or unreadable amount.
int32_t WholeUnits(float amount) {
    // The negated test also catches NaN, for which every ordered comparison is false.
    if (!(amount > 0)) {
        return 0;
    }
    // As a float, MaxCount rounds up to 2147483648, so this test catches every amount too large
    // for int32_t, infinity included. Casting such an amount would be undefined behaviour.
    if (amount >= static_cast<float>(MaxCount)) {
        return MaxCount;
    }
    return static_cast<int32_t>(amount);
}

// What one unit needs of each ingredient, the lines that name the same item added up, in the
// order the items first appear.
std::vector<std::pair<std::string, float>> Requirements(const CraftRecipe& recipe) {
    // Lines of 2 wood, 1 rope and 3 wood become 5 wood and 1 rope. Lines of 2 wood and -1 wood
    // become -1 rather than 1, so a good line cannot hide a bad one.
    std::vector<std::pair<std::string, float>> totals;
    for (const CraftIngredient& ingredient : recipe.ingredients) {
        auto it = std::find_if(totals.begin(), totals.end(),
                               [&](const auto& total) { return total.first == ingredient.id; });
        if (it == totals.end()) {
            totals.emplace_back(ingredient.id, ingredient.require);
        } else if (it->second > 0 && ingredient.require > 0) {
            it->second += ingredient.require;
        } else {
            it->second =
                std::min(it->second, ingredient.require); // a line that is not positive stays refused
        }
    }
    return totals;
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
        // An item is listed once, however many of its recipes use the ingredient.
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
    // Starts at the maximum and is only ever lowered. A recipe without ingredients leaves it
    // there, so just the item's limit, or the quantity and room in Craft, bound the result.
    int32_t count = MaxCount;
    for (const auto& [id, require] : Requirements(*recipe)) {
        std::shared_ptr<inventory::InventoryItem> held = inventory->GetItemWithId(id);
        if (!held) {
            count = 0;
            // Going on instead of returning lets later ingredients still be checked and logged;
            // the count stays 0 because the min below cannot raise it.
            continue;
        }
        if (!(require > 0)) {
            engine::Log::Error("CraftDatabase - ingredient " + id + " of " + itemId +
                               " needs a positive amount");
            count = 0;
            continue;
        }
        // Holding 7 of an ingredient at 2 per unit gives 3.5, which allows 3 units.
        count = std::min(count, WholeUnits(held->quantity / require));
    }
    std::shared_ptr<core::VirtualItem> record = itemDatabase->GetRecord(itemId);
    // The limit may be fractional: with a count of 3, a limit of 2.5 leaves 2 units.
    if (record && record->limited && record->limitedQuantity < static_cast<float>(count)) {
        count = WholeUnits(record->limitedQuantity);
    }
    return count;
}

int32_t CraftDatabase::Room(const std::string& itemId, const inventory::IInventory& inventory,
                            core::IVirtualItemDatabase& itemDatabase) {
    std::shared_ptr<core::VirtualItem> record = itemDatabase.GetRecord(itemId);
    return WholeUnits(inventory::Inventory::RoomFor(inventory, record.get(), itemId));
}

void CraftDatabase::Craft(const std::string& itemId, int32_t quantity, const CraftRecipe* recipe,
                          inventory::IInventory* inventory, core::IVirtualItemDatabase* itemDatabase,
                          const CraftCallback& callback) {
    if (!recipe || !inventory || !itemDatabase) {
        return;
    }
    // A zero or negative quantity passes through the min and ends at the callback with 0 units.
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
    // The full price or nothing: every ingredient, its lines added up, is checked before any is taken.
    for (const auto& [id, require] : Requirements(*recipe)) {
        std::shared_ptr<inventory::InventoryItem> held = inventory->GetItemWithId(id);
        // The count came from a float division, whose rounding can allow a unit that the
        // multiplied price does not. Comparing the product itself settles it before anything is
        // taken.
        if (!held || held->quantity < require * static_cast<float>(number)) {
            if (callback) {
                callback(itemId, 0, inventory);
            }
            return;
        }
    }
    auto source = inventory::InventoryUpdateSource::Make("Craft");
    // Takes the price line by line, which adds up to the totals checked above: lines of 2 and 3
    // wood for 4 units take 8 and then 12, together 20.
    for (const CraftIngredient& ingredient : recipe->ingredients) {
        inventory->UpdateItem(ingredient.id, -(ingredient.require * static_cast<float>(number)), source);
    }
    inventory->UpdateItem(itemId, static_cast<float>(number), source);
    if (callback) {
        callback(itemId, number, inventory);
    }
}

} // namespace framework::modules::actor
