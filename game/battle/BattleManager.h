#pragma once

#include <memory>

#include "engine/core/Type.h"
#include "framework/core/SceneInstance.h"
#include "game/net/FightModel.h"

namespace game::battle {

// The playback controller of a fight, one per game scene. So far it keeps the fight it was last given, for
// the replay and the developer's error report; the line-ups and the action queue come with the playback.
class BattleManager : public framework::core::SceneInstance<BattleManager> {
public:
    // Sets up a fight; for now it only becomes the last fight.
    void InitBattleData(std::shared_ptr<game::net::FightModel> fightModel);

    bool IsInBattle() const { return _isInBattle; }
    const std::shared_ptr<game::net::FightModel>& LastFightData() const { return _lastFightData; }

private:
    bool _isInBattle = false;
    std::shared_ptr<game::net::FightModel> _lastFightData;
};

MENAGERIE_TYPE(BattleManager, "game::battle::BattleManager", engine::Component)

} // namespace game::battle
