/*
 * Saves and restores the profile, converting its three credentials on the way. Reading changes the
 * loaded model in place, while writing works on a copy.
 */
#include "game/net/UserSaveData.h"

#include "game/net/CredentialProtector.h"

namespace game::net {

void UserSaveData::Reflect(engine::Visitor& visitor) {
    IProfileData::Reflect(visitor);
    if (visitor.IsReading()) {
        visitor.Field("model", model);
        if (model) {
            // The label given to Reveal is the same one Protect gets below for this field; keep
            // each pair equal when changing either.
            model->anonymousKey = CredentialProtector::Reveal(model->anonymousKey, "anonymousKey");
            model->accessToken = CredentialProtector::Reveal(model->accessToken, "accessToken");
            model->refreshToken = CredentialProtector::Reveal(model->refreshToken, "refreshToken");
        }
        return;
    }
    // A stored copy: the caller's model keeps its plain credentials.
    std::shared_ptr<PlayerModel> stored;
    // Without a model, stored stays null and is written as such.
    if (model) {
        stored = std::make_shared<PlayerModel>(*model);
        stored->anonymousKey = CredentialProtector::Protect(model->anonymousKey, "anonymousKey");
        stored->accessToken = CredentialProtector::Protect(model->accessToken, "accessToken");
        stored->refreshToken = CredentialProtector::Protect(model->refreshToken, "refreshToken");
    }
    visitor.Field("model", stored);
}

} // namespace game::net
