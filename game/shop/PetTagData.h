#pragma once

#include <memory>

#include "engine/world/Sprite.h"
#include "framework/core/VirtualItem.h"

namespace game::shop {

// A pet tag's pictures: the tag image of cards and tooltips, and the pet library's images.
class PetTagData : public framework::core::VirtualItem {
public:
    std::shared_ptr<engine::world::Sprite> OtherImage;
    std::shared_ptr<engine::world::Sprite> opacityImage;
    std::shared_ptr<engine::world::Sprite> representativeImages;

    void Reflect(engine::Visitor& visitor) override {
        VirtualItem::Reflect(visitor);
        visitor.Field("OtherImage", OtherImage);
        visitor.Field("opacityImage", opacityImage);
        visitor.Field("representativeImages", representativeImages);
    }
};

MENAGERIE_TYPE(PetTagData, "game::shop::PetTagData", framework::core::VirtualItem)

} // namespace game::shop
