/*
 * Assembles the screens of a fight by calling each one's builder and hands back pointers to them,
 * so that the caller can wire those the view manager is not given.
 */
#include "game/battle/BattleScreensPrefab.h"

#include "game/battle/BattleViewController.h"
#include "game/battle/BattleViewPrefab.h"
#include "game/battle/MatchingInfoViewPrefab.h"
#include "game/battle/ResultViewController.h"
#include "game/battle/ResultViewPrefab.h"
#include "game/battle/RewindTimeViewPrefab.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"

namespace game::battle {

BattleScreensPrefab::Screens BattleScreensPrefab::Build(game::ui::ViewManager* views,
                                                        engine::GameObject* battleBg) {
    Screens screens;
    // The canvas comes first because its transform is the parent of the three screens built after
    // the battle view.
    screens.overlay = game::ui::UiFactory::CreateCanvas("BattleScreens", OverlaySortingOrder);
    engine::Transform* overlay = screens.overlay->GetTransform();
    // The view manager must not be null here; the background is optional and is passed on as it
    // is.
    screens.battleView = BattleViewPrefab::Build(views->GetTransform(), battleBg);
    screens.versus = MatchingInfoViewPrefab::Build(overlay);
    screens.resultView = ResultViewPrefab::Build(overlay);
    screens.rewindTime = RewindTimeViewPrefab::Build(overlay);
    views->AddView(screens.battleView);
    views->AddView(screens.resultView);
    return screens;
}

} // namespace game::battle
