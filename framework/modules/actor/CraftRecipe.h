#pragma once

#include <string>
#include <vector>

#include "framework/modules/actor/CraftIngredient.h"

namespace framework::modules::actor {

// One way of making an item.
class CraftRecipe : public engine::Reflectable {
public:
    std::vector<CraftIngredient> ingredients;

    // The ingredients' ids in recipe order, as a new list.
    std::vector<std::string> IngredientIds() const {
        std::vector<std::string> ids;
        for (const CraftIngredient& ingredient : ingredients) {
            ids.push_back(ingredient.id);
        }
        return ids;
    }

    void Reflect(engine::Visitor& visitor) override { visitor.Field("ingredients", ingredients); }
};

MENAGERIE_TYPE(CraftRecipe, "framework::modules::actor::CraftRecipe")

} // namespace framework::modules::actor
