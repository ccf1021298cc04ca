#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace game::battle {

// Small building blocks of the board's prefabs: world objects placed under a parent.
class WorldParts {
public:
    static engine::GameObject* Child(const std::string& name, engine::Transform* parent,
                                     engine::Vector3 at = {});
    static engine::world::SpriteRenderer* Sprite(const std::string& name, engine::Transform* parent,
                                                 engine::Vector3 at,
                                                 std::shared_ptr<engine::world::Sprite> sprite, int order);
    // Bold world text.
    static engine::world::WorldText* Label(const std::string& name, engine::Transform* parent,
                                           engine::Vector3 at, int size, engine::Color color, int order);
    // A one-shot effect that plays when asked.
    static engine::world::ParticleEffect* Burst(const std::string& name, engine::Transform* parent,
                                                engine::Color color, float duration, int order);
};

} // namespace game::battle
