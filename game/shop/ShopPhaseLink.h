#pragma once

#include "engine/core/Component.h"
#include "engine/core/Type.h"
#include "game/battle/IShopPhase.h"

namespace game::shop {

// What the battle, result and summary screens reach of the shop phase and the game data holder, told to
// the scene's battle controller (BattleManager::SetShopPhase). It keeps nothing: each call finds the scene's
// shop controller and the session's game data, so a scene without them refreshes nothing and shows no track.
class ShopPhaseLink : public engine::Component, public game::battle::IShopPhase {
public:
    bool IsTutorial() const override;
    engine::Task<bool> GetPlayerData() override;
    void ShowLineUp() override;
    void RebuildLineUpAndDeck() override;
    void PlayNextPendingStep() override;
    game::net::ModelList<game::net::BattleStepDetail> BattleStepDetails() const override;
    std::shared_ptr<engine::world::Sprite> GetRankScoreSprite(const std::string& scoreName) override;
};

MENAGERIE_TYPE(ShopPhaseLink, "game::shop::ShopPhaseLink", engine::Component)

} // namespace game::shop
