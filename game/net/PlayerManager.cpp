/*
 * Keeps the current player in memory and moves the saved profile between it and the record held by
 * the storage service. Load takes over the record's own model object without copying it, and Save
 * puts the current pointer back into the record before writing, which matters once SetPlayerModel
 * has replaced the object.
 */
#include "game/net/PlayerManager.h"

#include "engine/core/Log.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/UserSaveData.h"

namespace game::net {

PlayerManager::PlayerManager()
    : _player(std::make_shared<PlayerModel>()), _playerNetwork(std::make_shared<PlayerData>()) {}

framework::core::IPersistentStorage* PlayerManager::PersistentStorage() const {
    return framework::core::ServiceLocator::Get<framework::core::IPersistentStorage>("default");
}

void PlayerManager::Load() {
    std::shared_ptr<UserSaveData> record;
    if (auto* storage = PersistentStorage()) {
        record = storage->GetProfileData<UserSaveData>();
    } else {
        engine::Log::Error("[PlayerManager] No persistent storage is registered; the session starts empty");
    }
    // A missing record and a record without a model both end in a fresh profile.
    _player = record && record->model ? record->model : std::make_shared<PlayerModel>();
    _playerNetwork = std::make_shared<PlayerData>();
}

void PlayerManager::Save() {
    auto* storage = PersistentStorage();
    if (!storage) {
        engine::Log::Error("[PlayerManager] No persistent storage is registered; the session is not saved");
        return;
    }
    auto record = storage->GetProfileData<UserSaveData>();
    if (!record) {
        return;
    }
    record->model = _player;
    storage->SaveSingleProfileData(record);
}

void PlayerManager::SetPlayerNetwork(const UserModel& model) {
    _playerNetwork->SetModel(model);
}

// A null model is ignored, so _player stays non-null from the constructor on.
void PlayerManager::SetPlayerModel(std::shared_ptr<PlayerModel> model) {
    if (model) {
        _player = std::move(model);
    }
}

} // namespace game::net
