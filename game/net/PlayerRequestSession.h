#pragma once

#include <string>
#include <vector>

#include "game/net/IRequestSession.h"

namespace game::net {

// The request layer's view of the session: the access token of the PlayerManager service "default", which
// goes only to the game server and the account service.
class PlayerRequestSession : public IRequestSession {
public:
    PlayerRequestSession(std::string gameplayUrl, std::string sdkUrl);

    std::optional<std::string> AccessToken() const override;
    std::vector<std::string> TokenServerUrls() const override;

private:
    std::vector<std::string> _servers;
};

} // namespace game::net
