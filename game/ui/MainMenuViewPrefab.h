#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class MainMenuViewController;

// The main menu, "main_menu_view": the top bar (player card, gold, energy, settings), the column of menu
// buttons, the ranked and arena buttons with the game-mode panel they slide open, the mission toast and the
// energy detail panel. Built inactive.
class MainMenuViewPrefab {
public:
    static MainMenuViewController* Build(engine::Transform* parent);

    // Slide values of the scene.
    static constexpr float LeftOffsetX = -560;
    static constexpr float TimeToMove = 0.4f;
    static constexpr float RightOffsetStartX = 760;
};

} // namespace game::ui
