#include "app/GameplayScene.h"

#include "engine/core/GameObject.h"
#include "game/battle/BattleBoardPrefab.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleViewController.h"
#include "game/battle/GoldObj.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/battle/ResultViewController.h"
#include "game/net/EnergySystem.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopScenePrefab.h"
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

void BuildGameplayScene() {
    // As in the menu: it survives the scene, and a second one removes itself.
    engine::GameObject::Create("EnergySystem")->AddComponent<game::net::EnergySystem>();

    game::battle::BattleBoardPrefab::Board board = game::battle::BattleBoardPrefab::Build();
    game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();

    game::shop::ShopScenePrefab::BuildOnBoard(board, views);

    // The fight hands over here: the battle screen opens once the fight is set up, and the round's end shows
    // the result screen.
    Screen<game::battle::BattleViewController>("battle_view", views);
    Screen<game::battle::ResultViewController>("result_view", views);
}

} // namespace app
