/*
 * Copies a player reply onto an existing profile and lists the profile's fields for the reflection
 * visitor. ToModel changes the object it is given and returns the same pointer, so other holders
 * of that profile see the new values too.
 */
#include "game/net/PlayerModel.h"

namespace game::net {

std::shared_ptr<PlayerModel> PlayerModel::ToModel(const UserModel& model,
                                                  std::shared_ptr<PlayerModel> player) {
    // Null comes back as null; no profile is created here.
    if (!player) {
        return player;
    }
    player->id = model.Id;
    player->playerName = model.PlayerName;
    player->avartar = model.Avatar;
    player->wallet = model.WalletAdrress;
    player->level = model.Level;
    player->mmr = model.MMR;
    player->immr = model.IMMR;
    player->diffMmr = model.DiffMmr;
    player->totalCharms = model.TotalCharms;
    return player;
}

void PlayerModel::Reflect(engine::Visitor& visitor) {
    visitor.Field("id", id);
    visitor.Field("playerName", playerName);
    visitor.Field("avartar", avartar);
    visitor.Field("wallet", wallet);
    visitor.Field("level", level);
    visitor.Field("mmr", mmr);
    visitor.Field("immr", immr);
    visitor.Field("diffMmr", diffMmr);
    visitor.Field("totalCharms", totalCharms);
    visitor.Field("loginType", loginType);
    // The credentials are visited as they stand, so UserSaveData passes in a protected copy when
    // writing.
    visitor.Field("anonymousKey", anonymousKey);
    visitor.Field("accessToken", accessToken);
    visitor.Field("refreshToken", refreshToken);
}

} // namespace game::net
