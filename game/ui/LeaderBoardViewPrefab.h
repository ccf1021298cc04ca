#pragma once

#include "engine/core/Transform.h"

namespace game::ui {

class LeaderBoardViewController;

// "leader_board_view": the title bar with the back button, and the board (hidden until its data comes) with
// the column titles, the racers' list and the player's own row under it. Built inactive.
class LeaderBoardViewPrefab {
public:
    static LeaderBoardViewController* Build(engine::Transform* parent);
};

} // namespace game::ui
