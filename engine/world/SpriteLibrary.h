#pragma once

#include <memory>
#include <string>

#include "engine/world/Sprite.h"

namespace engine::world {

// Sprites by name from the sprite folder (assets/sprites/NAME.png, NAME may hold sub-folders),
// loaded once and shared. A name without a file gives a placeholder sprite of that name.
class SpriteLibrary {
public:
    static std::shared_ptr<Sprite> Get(const std::string& name);
    static bool Exists(const std::string& name);
    static void SetFolder(const std::string& folder);
    static const std::string& Folder();
    // Adds or replaces a sprite under a name (generated art, tests).
    static void Put(const std::string& name, std::shared_ptr<Sprite> sprite);
    static void Clear();
};

} // namespace engine::world
