/*
 * Builds the tutorial out of the same board, shop and battle screens as a normal match and lays
 * the tutorial over them. The board comes first because the shop is built on it, and the tutorial
 * comes last because it is handed pieces of both.
 */
#include "app/TutorialScene.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleBoardPrefab.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleScreensPrefab.h"
#include "game/battle/GoldObj.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopPhaseLink.h"
#include "game/shop/ShopScenePrefab.h"
#include "game/tutorial/TutorialPrefab.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"

namespace app {

void BuildTutorialScene() {
    game::battle::BattleBoardPrefab::Board board = game::battle::BattleBoardPrefab::Build();
    game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();

    game::shop::ShopScenePrefab::Scene shop = game::shop::ShopScenePrefab::BuildOnBoard(board, views);

    game::battle::BattleScreensPrefab::Build(views);
    // Connects the two halves of a round: the link component sits on the shop's object, and the
    // battle manager reaches the shop phase through it.
    board.battle->SetShopPhase(shop.shop->GetGameObject()->AddComponent<game::shop::ShopPhaseLink>());

    // The tutorial's two slots exist before it wakes: its slot blocker lays a fake over each.
    shop.lineUp->InitData(game::net::MakeList<std::shared_ptr<game::net::Models::PetModel>>(), 2);
    // Gathers the objects the tutorial works with, so that it need not search the scene. They
    // remain the shop's and the board's own.
    game::tutorial::TutorialPrefab::Shop parts;
    parts.shop = shop.shop;
    parts.lineUp = shop.lineUp;
    parts.deck = shop.deck;
    parts.view = shop.view;
    parts.camera = board.camera;
    parts.fightButton = shop.fightButton;
    parts.homeButton = shop.homeButton;
    parts.replayButton = shop.replayButton;
    game::tutorial::TutorialPrefab::Build(parts, views);
}

} // namespace app
