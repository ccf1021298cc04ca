#include "game/battle/RankMatchViewController.h"

namespace game::battle {

void RankMatchViewController::Reflect(engine::Visitor& visitor) {
    ViewBase::Reflect(visitor);
    visitor.Field("_playerAvatar", _playerAvatar);
    visitor.Field("_playerName", _playerName);
    visitor.Field("_playerRankPoint", _playerRankPoint);
    visitor.Field("_enemyAvatar", _enemyAvatar);
    visitor.Field("_enemyName", _enemyName);
    visitor.Field("_enemyRankPoint", _enemyRankPoint);
}

} // namespace game::battle
