#include "app/TutorialScene.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleBoardPrefab.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleViewController.h"
#include "game/battle/GoldObj.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/battle/ResultViewController.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopScenePrefab.h"
#include "game/tutorial/TutorialPrefab.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"

namespace app {

namespace {

template <class T> T* Screen(const char* viewName, game::ui::ViewManager* views) {
    engine::GameObject* object = game::ui::UiFactory::CreateStretched(viewName, views->GetTransform());
    object->SetActive(false);
    auto* view = object->AddComponent<T>();
    view->SetViewName(viewName);
    views->AddView(view);
    return view;
}

} // namespace

void BuildTutorialScene() {
    game::battle::BattleBoardPrefab::Board board = game::battle::BattleBoardPrefab::Build();
    game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();

    game::shop::ShopScenePrefab::Scene shop = game::shop::ShopScenePrefab::BuildOnBoard(board, views);

    Screen<game::battle::BattleViewController>("battle_view", views);
    Screen<game::battle::ResultViewController>("result_view", views);

    // The tutorial's two slots exist before it wakes: its slot blocker lays a fake over each.
    shop.lineUp->InitData(game::net::MakeList<std::shared_ptr<game::net::Models::PetModel>>(), 2);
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
