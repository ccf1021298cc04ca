#include "app/GameplayScene.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleBoardPrefab.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleScreensPrefab.h"
#include "game/battle/GoldObj.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/battle/MatchingInfoView.h"
#include "game/battle/RewindTimeView.h"
#include "game/net/EnergySystem.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopPhaseLink.h"
#include "game/shop/ShopScenePrefab.h"
#include "game/shop/ShopViewController.h"
#include "game/ui/SettingViewController.h"
#include "game/ui/SettingsViewPrefab.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"

namespace app {

void BuildGameplayScene() {
    // As in the menu: it survives the scene, and a second one removes itself.
    engine::GameObject::Create("EnergySystem")->AddComponent<game::net::EnergySystem>();

    game::battle::BattleBoardPrefab::Board board = game::battle::BattleBoardPrefab::Build();
    game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();

    game::shop::ShopScenePrefab::Scene shop = game::shop::ShopScenePrefab::BuildOnBoard(board, views);

    // The screens of a fight chain the round: the shop's fight opens the versus screen, its end the battle
    // screen over the board, the round's end the result, and the result leads back to the next shop round or
    // through the match summary home. The battle screen's settings control opens the settings over it.
    game::battle::BattleScreensPrefab::Screens screens =
        game::battle::BattleScreensPrefab::Build(views, board.battleArea);
    game::ui::SettingViewController* settings =
        game::ui::SettingsViewPrefab::Build(screens.overlay->GetTransform());
    views->AddView(settings);
    shop.view->SetMatchingInfoView(screens.versus);
    if (engine::GameObject* ownSplash = shop.view->RewindTimeSplash()) {
        engine::Destroy(ownSplash);
    }
    // The splash blocks the shop's input while it shows, as the shop's own did.
    shop.view->SetRewindTimeAnim(screens.rewindTime->GetGameObject());
    views->AddOverlayUI(screens.rewindTime->GetGameObject());
    board.battle->SetShopPhase(shop.shop->GetGameObject()->AddComponent<game::shop::ShopPhaseLink>());
}

} // namespace app
