#include "game/battle/BattleManager.h"

namespace game::battle {

void BattleManager::InitBattleData(std::shared_ptr<game::net::FightModel> fightModel) {
    _lastFightData = std::move(fightModel);
}

} // namespace game::battle
