#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class EnterNameViewController;

// The enter-name screen, "enter_name_view": a dimmed backdrop and a box with the title, the name field,
// the avatar grid, the two confirm buttons and the screen's own alert. Built inactive.
class EnterNameViewPrefab {
public:
    static EnterNameViewController* Build(engine::Transform* parent);

    static constexpr int NameCharacterLimit = 20;
    static constexpr int AvatarsPerRow = 5;
};

} // namespace game::ui
