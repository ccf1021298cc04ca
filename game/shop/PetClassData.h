#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/world/Sprite.h"
#include "framework/core/VorlaneAsset.h"

namespace game::shop {

// Declares no named values.
enum class PetClassEnum : std::int32_t {};

// A pet class as a plain data asset; nothing reads it.
class PetClassData : public framework::core::VorlaneAsset {
public:
    PetClassEnum Id{};
    std::string Name;
    std::string Description;
    std::shared_ptr<engine::world::Sprite> Image;

    void Reflect(engine::Visitor& visitor) override {
        VorlaneAsset::Reflect(visitor);
        visitor.Field("Id", Id);
        visitor.Field("Name", Name);
        visitor.Field("Description", Description);
        visitor.Field("Image", Image);
    }
};

MENAGERIE_TYPE(PetClassData, "game::shop::PetClassData", framework::core::VorlaneAsset)

} // namespace game::shop
