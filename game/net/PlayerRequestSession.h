#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/net/IRequestSession.h"

namespace game::net {

// The request layer's view of the session: the access token of the PlayerManager service "default", which
// goes only to the game server and the account service. When the game server rejects that very token,
// onEnded runs; it forgets the token when it ends the session, so that happens once however many replies
// reject it.
class PlayerRequestSession : public IRequestSession {
public:
    PlayerRequestSession(std::string gameplayUrl, std::string sdkUrl, std::function<void()> onEnded = {});

    std::optional<std::string> AccessToken() const override;
    std::vector<std::string> TokenServerUrls() const override;
    void TokenRejected(const std::string& token) override;

private:
    std::vector<std::string> _servers;
    std::function<void()> _onEnded;
};

} // namespace game::net
