#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::actor {

// One ingredient of a recipe: the amount used per crafted unit.
class CraftIngredient : public engine::Reflectable {
public:
    std::string id;
    float require = 0;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("id", id);
        visitor.Field("require", require);
    }
};

MENAGERIE_TYPE(CraftIngredient, "framework::modules::actor::CraftIngredient")

} // namespace framework::modules::actor
