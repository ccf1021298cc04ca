#include "game/net/PlayerRequestSession.h"

#include "framework/core/ServiceLocator.h"
#include "game/net/PlayerManager.h"

namespace game::net {

PlayerRequestSession::PlayerRequestSession(std::string gameplayUrl, std::string sdkUrl) {
    for (std::string* url : {&gameplayUrl, &sdkUrl}) {
        if (!url->empty()) {
            _servers.push_back(std::move(*url));
        }
    }
}

std::optional<std::string> PlayerRequestSession::AccessToken() const {
    auto* players = framework::core::ServiceLocator::Get<PlayerManager>("default");
    if (!players || !players->Player()) {
        return std::nullopt;
    }
    return players->Player()->accessToken;
}

std::vector<std::string> PlayerRequestSession::TokenServerUrls() const {
    return _servers;
}

} // namespace game::net
