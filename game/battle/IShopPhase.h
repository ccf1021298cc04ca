#pragma once

#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/world/Sprite.h"
#include "game/net/WireTypes.h"
#include "game/net/responses/BattleStepDetail.h"

namespace game::battle {

// What the battle, result and summary screens need of the parts of their scene that sit above the battle
// module: the shop phase (its session refresh, line-up, deck and tutorial) and the game data holder's cup
// track steps and score-rank icons. The scene builder hands it to BattleManager::SetShopPhase; without one
// the screens refresh nothing, rebuild nothing and show no track.
class IShopPhase {
public:
    virtual ~IShopPhase() = default;

    // The scene runs the tutorial.
    virtual bool IsTutorial() const = 0;
    // Refreshes the session's player and run from the server; false when no good reply came.
    virtual engine::Task<bool> GetPlayerData() = 0;
    virtual void ShowLineUp() = 0;
    // The line-up from the run's formation (its slot count kept) and the deck from the run's shop list.
    virtual void RebuildLineUpAndDeck() = 0;
    // Switches on the tutorial step that waited for the end of the fight.
    virtual void PlayNextPendingStep() = 0;

    // The cup track's steps of the server's game configuration.
    virtual game::net::ModelList<game::net::BattleStepDetail> BattleStepDetails() const = 0;
    // The icon of the score rank of that name (trimmed, any case), or none.
    virtual std::shared_ptr<engine::world::Sprite> GetRankScoreSprite(const std::string& scoreName) = 0;
};

} // namespace game::battle
