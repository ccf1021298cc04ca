/*
 * Holds a tag with its icon and marks the current one by scale.
 */
#include "game/ui/PetTagPageType.h"

#include "engine/core/Transform.h"

namespace game::ui {

void PetTagPageType::Selected() {
    // Multiplies the current scale, so UnSelected must come between two calls: 1 becomes 1.4, but
    // a second call in a row gives 1.96.
    GetTransform()->SetLocalScale(GetTransform()->LocalScale() * 1.4f);
}

void PetTagPageType::UnSelected() {
    GetTransform()->SetLocalScale(engine::Vector3::One());
}

void PetTagPageType::SetSpite(std::shared_ptr<engine::world::Sprite> sprite, const std::string& tag) {
    if (_mainImage) {
        _mainImage->SetSprite(std::move(sprite));
    }
    _petTag = tag;
}

void PetTagPageType::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainImage", _mainImage);
    visitor.Field("_petTag", _petTag);
}

} // namespace game::ui
