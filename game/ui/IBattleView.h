#pragma once

#include "engine/core/Task.h"

namespace game::ui {

// The battle screen under "battle_view".
class IBattleView {
public:
    virtual ~IBattleView() = default;
    // Shows the run's health, cups and round; with recall, after refreshing the run from the server.
    virtual engine::Task<> ReloadView(bool recall) = 0;
    // The next-step control looks active exactly while no action plays.
    virtual void SetNextStepSprite(bool isPlaying) = 0;
    // Flips auto-play; the settings screen calls it when it closes during a battle.
    virtual void OnAutoPlay() {}
};

} // namespace game::ui
