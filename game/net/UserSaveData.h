#pragma once

#include <memory>

#include "framework/core/IProfileData.h"
#include "game/net/PlayerModel.h"

namespace game::net {

// The stored session: the player's profile. Its credentials are written in their protected form and read
// back to plain text (CredentialProtector), so the model in memory never holds cipher text and the file never
// holds a token in the clear.
class UserSaveData : public framework::core::IProfileData {
public:
    std::shared_ptr<PlayerModel> model;

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(UserSaveData, "game::net::UserSaveData", framework::core::IProfileData)

} // namespace game::net
