/*
 * Gives the ranked match display access to the session's services and exposes its six fields to
 * the visitor. No result is stored, so a service registered or replaced later is picked up by the
 * next call.
 */
#include "game/battle/RankMatchViewController.h"

#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/IScreenDataHolder.h"

namespace game::battle {

using framework::core::ServiceLocator;

// This lookup shares its key with the network and player managers; the requested type tells them
// apart.
game::ui::AudioManager* RankMatchViewController::GetAudioManager() const {
    return ServiceLocator::Get<game::ui::AudioManager>("default");
}

// Comes from the holder's own static accessor and not from the service locator.
game::ui::IScreenDataHolder* RankMatchViewController::GetGameDataHolder() const {
    return game::ui::IScreenDataHolder::Get();
}

game::net::NetworkManager* RankMatchViewController::GetNetworkManager() const {
    return ServiceLocator::Get<game::net::NetworkManager>("default");
}

// Null can mean that the player manager is absent or that it has no player; callers cannot tell
// which.
std::shared_ptr<game::net::PlayerModel> RankMatchViewController::GetPlayerModel() const {
    auto* players = ServiceLocator::Get<game::net::PlayerManager>("default");
    return players ? players->Player() : nullptr;
}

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
