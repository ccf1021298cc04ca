#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

class MatchingInfoView;

namespace game::ui {
class ViewManager;
}

namespace game::battle {

class BattleViewController;
class ResultViewController;
class RewindTimeView;

// The screens of a fight in a game scene: the battle screen on the view manager's canvas, over the board;
// the versus screen, the round result with the match summaries and the time-warp splash on a canvas of their
// own above the board's charm bags and below the popups. The battle and result screens are added to the
// view manager by name; the shop phase reaches the versus screen and the splash through its own fields.
class BattleScreensPrefab {
public:
    static constexpr int OverlaySortingOrder = 45;

    struct Screens {
        BattleViewController* battleView = nullptr;
        ResultViewController* resultView = nullptr;
        MatchingInfoView* versus = nullptr;
        RewindTimeView* rewindTime = nullptr;
        engine::ui::Canvas* overlay = nullptr;
    };
    static Screens Build(game::ui::ViewManager* views, engine::GameObject* battleBg = nullptr);
};

} // namespace game::battle
