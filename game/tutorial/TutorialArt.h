#pragma once

#include <memory>
#include <string>

#include "engine/world/Sprite.h"

namespace game::tutorial {

// The tutorial's hand pictures, drawn once and kept in the sprite library by name; a file of that name in
// the assets replaces them.
class TutorialArt {
public:
    enum class Pose {
        PointLeft, // the finger points left, its tip at the left edge
        Hold,      // the finger presses down, its tip at the bottom edge
        Drop,      // the finger lifted off, with a ring where it let go
    };
    static std::shared_ptr<engine::world::Sprite> Hand(Pose pose);

    static constexpr int Size = 96;
};

} // namespace game::tutorial
