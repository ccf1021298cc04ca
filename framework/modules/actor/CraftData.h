/*
 * Pairs an item id with the recipes that make the item, as one record of a table. The item id
 * doubles as the record id, so looking up a record by the crafted item leads straight to its
 * recipes.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/ScriptableRecord.h"
#include "framework/modules/actor/CraftRecipe.h"

namespace framework::modules::actor {

// The recipes of one craftable item; any one of them makes it.
class CraftData : public core::ScriptableRecord {
public:
    std::string Id() const override { return itemId; }
    void SetId(const std::string& value) override { itemId = value; }

    void Reflect(engine::Visitor& visitor) override {
        core::ScriptableRecord::Reflect(visitor);
        visitor.Field("itemId", itemId);
        visitor.Field("recipes", recipes);
    }

    std::string itemId;
    std::vector<CraftRecipe> recipes;
};

MENAGERIE_TYPE(CraftData, "framework::modules::actor::CraftData", core::ScriptableRecord)

} // namespace framework::modules::actor
