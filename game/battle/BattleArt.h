#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/world/Sprite.h"

namespace game::battle {

// The board's simple shapes. A sprite file of the same name under the sprite folder wins; without one the
// shape is drawn here once and kept in the sprite library, so the board looks like itself before art exists.
class BattleArt {
public:
    // A soft-edged disc of the colour, sizePixels wide (100 pixels make one world unit).
    static std::shared_ptr<engine::world::Sprite> Disc(const std::string& name, engine::Color color,
                                                       int sizePixels);
    // A rounded bar; pivotLeft puts the pivot on its left edge (experience steps grow to the right).
    static std::shared_ptr<engine::world::Sprite> Bar(const std::string& name, engine::Color color, int width,
                                                      int height, bool pivotLeft);
    // A heart and a sword, behind the health and attack numbers.
    static std::shared_ptr<engine::world::Sprite> Heart(const std::string& name, engine::Color color,
                                                        int sizePixels);
    static std::shared_ptr<engine::world::Sprite> Sword(const std::string& name, engine::Color color,
                                                        int sizePixels);
    // A trophy cup: bowl, handles, stem and base.
    static std::shared_ptr<engine::world::Sprite> Cup(const std::string& name, engine::Color color,
                                                      int sizePixels);
    // A coin with a rim and a bright mark.
    static std::shared_ptr<engine::world::Sprite> Coin(const std::string& name, engine::Color color,
                                                       int sizePixels);
    // The board's backdrop: sky over ground.
    static std::shared_ptr<engine::world::Sprite> Backdrop(const std::string& name, int width, int height);
};

} // namespace game::battle
