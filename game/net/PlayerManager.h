#pragma once

#include <memory>

#include "framework/core/IPersistentStorage.h"
#include "game/net/PlayerData.h"
#include "game/net/PlayerModel.h"
#include "game/net/UserModel.h"

namespace game::net {

// The logged-in player: the saved profile with its credentials, and the run state of the last reply that
// carried the whole player (memory only). Registered as the unique service "default".
class PlayerManager {
public:
    PlayerManager();

    // The profile's UserSaveData record; a fresh profile when there is none. The run state starts empty.
    void Load();
    // Writes the current profile into the record and saves that record at once.
    void Save();
    void SetPlayerNetwork(const UserModel& model);
    void SetPlayerModel(std::shared_ptr<PlayerModel> model);

    framework::core::IPersistentStorage* PersistentStorage() const;
    const std::shared_ptr<PlayerModel>& Player() const { return _player; }
    const std::shared_ptr<PlayerData>& PlayerNetwork() const { return _playerNetwork; }

    int PlayerRankPoint = 0;

private:
    std::shared_ptr<PlayerModel> _player;
    std::shared_ptr<PlayerData> _playerNetwork;
};

} // namespace game::net
