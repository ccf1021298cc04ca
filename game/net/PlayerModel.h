#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Reflect.h"
#include "engine/core/Type.h"
#include "game/net/LoginType.h"
#include "game/net/UserModel.h"
#include "game/net/WireTypes.h"

namespace game::net {

// The player's profile with the login credentials; saved on the device. In memory the credentials are always
// plain text (UserSaveData protects them when the record is written).
class PlayerModel : public engine::Reflectable {
public:
    Text id;
    Text playerName;
    Text avartar;
    Text wallet;
    std::int32_t level = 0;
    std::int32_t mmr = 0;
    std::int32_t immr = 0;
    std::int32_t diffMmr = 0;
    std::int32_t totalCharms = 0;
    LoginType loginType = LoginType::Anonymous;
    Text anonymousKey;
    Text accessToken;
    Text refreshToken;

    // Copies the profile fields of a player reply into `player`; the login type and the credentials stay.
    static std::shared_ptr<PlayerModel> ToModel(const UserModel& model, std::shared_ptr<PlayerModel> player);

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(PlayerModel, "game::net::PlayerModel", engine::Reflectable)

} // namespace game::net
