#include "app/TutorialScene.h"

#include "engine/core/GameObject.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleBoardPrefab.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleScreensPrefab.h"
#include "game/battle/GoldObj.h"
#include "game/battle/IShopPhase.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/shop/GameManager.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopScenePrefab.h"
#include "game/tutorial/TutorialPrefab.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"

namespace app {

namespace {

// What the battle and result screens need of the tutorial's shop: the tutorial's own run, the line-up shown
// again and the step that waited for the end of the fight.
class TutorialShopPhase : public engine::Component, public game::battle::IShopPhase {
public:
    bool IsTutorial() const override {
        game::shop::ShopGameManager* shop = game::shop::ShopGameManager::Instance();
        return shop && shop->IsTutorial;
    }
    engine::Task<bool> GetPlayerData() override {
        game::shop::ShopGameManager* shop = game::shop::ShopGameManager::Instance();
        if (!shop) {
            co_return false;
        }
        co_return co_await shop->GetPlayerData();
    }
    void ShowLineUp() override {
        game::shop::ShopGameManager* shop = game::shop::ShopGameManager::Instance();
        if (shop && shop->GetLineUpShop()) {
            shop->GetLineUpShop()->Show();
        }
    }
    // The tutorial builds its shop itself, step by step.
    void RebuildLineUpAndDeck() override {}
    void PlayNextPendingStep() override {
        if (game::shop::ShopGameManager* shop = game::shop::ShopGameManager::Instance()) {
            shop->PlayNextStepTutorial();
        }
    }
    game::net::ModelList<game::net::BattleStepDetail> BattleStepDetails() const override {
        auto* data = Data();
        return data ? data->BattleStepDetails : nullptr;
    }
    std::shared_ptr<engine::world::Sprite> GetRankScoreSprite(const std::string& scoreName) override {
        auto* data = Data();
        return data ? data->GetRankScoreSprite(scoreName) : nullptr;
    }

private:
    static game::shop::GameManager* Data() {
        return framework::core::ServiceLocator::Get<game::shop::GameManager>("default");
    }
};

} // namespace

void BuildTutorialScene() {
    game::battle::BattleBoardPrefab::Board board = game::battle::BattleBoardPrefab::Build();
    game::ui::ViewManager* views = game::ui::ViewManagerPrefab::Build();

    game::shop::ShopScenePrefab::Scene shop = game::shop::ShopScenePrefab::BuildOnBoard(board, views);

    game::battle::BattleScreensPrefab::Build(views);
    board.battle->SetShopPhase(board.battle->GetGameObject()->AddComponent<TutorialShopPhase>());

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
