/*
 * Forwards requests from the battle side to the scene's shop controller and to the game data. Each
 * call looks its target up anew and holds nothing between calls, so it works across scene changes.
 * When a target is missing, the calls do nothing or return false or null, and callers have to
 * expect that.
 */
#include "game/shop/ShopPhaseLink.h"

#include "framework/core/ServiceLocator.h"
#include "game/shop/DeckController.h"
#include "game/shop/GameManager.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/ShopGameManager.h"

namespace game::shop {

namespace {

// The scene's shop controller, without making one where the scene has none.
ShopGameManager* Shop() {
    // With several controllers in the scene the first one found is used.
    auto found = engine::FindObjectsOfType<ShopGameManager>();
    return found.empty() ? nullptr : found.front();
}

GameManager* GameData() {
    return framework::core::ServiceLocator::Get<GameManager>("default");
}

} // namespace

bool ShopPhaseLink::IsTutorial() const {
    ShopGameManager* shop = Shop();
    return shop && shop->IsTutorial;
}

engine::Task<bool> ShopPhaseLink::GetPlayerData() {
    // A scene without a shop counts as a failed fetch, not as data that is up to date.
    engine::Ref<ShopGameManager> shop(Shop());
    if (!shop) {
        co_return false;
    }
    co_return co_await shop->GetPlayerData();
}

void ShopPhaseLink::ShowLineUp() {
    ShopGameManager* shop = Shop();
    if (LineUpShop* lineUp = shop ? shop->GetLineUpShop() : nullptr) {
        lineUp->Show();
    }
}

void ShopPhaseLink::RebuildLineUpAndDeck() {
    ShopGameManager* shop = Shop();
    if (!shop) {
        return;
    }
    auto player = shop->PlayerData();
    // The line-up needs the player's data to be rebuilt; the deck is set up again even when that
    // data is missing.
    if (LineUpShop* lineUp = shop->GetLineUpShop(); lineUp && player) {
        lineUp->InitData(player->Formations(), 0); // 0 keeps the slot count
    }
    if (DeckController* deck = shop->GetDeckController()) {
        deck->InitDeck();
    }
}

void ShopPhaseLink::PlayNextPendingStep() {
    if (ShopGameManager* shop = Shop()) {
        shop->PlayNextStepTutorial();
    }
}

game::net::ModelList<game::net::BattleStepDetail> ShopPhaseLink::BattleStepDetails() const {
    GameManager* data = GameData();
    return data ? data->BattleStepDetails : nullptr;
}

std::shared_ptr<engine::world::Sprite> ShopPhaseLink::GetRankScoreSprite(const std::string& scoreName) {
    GameManager* data = GameData();
    return data ? data->GetRankScoreSprite(scoreName) : nullptr;
}

} // namespace game::shop
