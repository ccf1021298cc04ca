#include "game/net/PlayerRequestSession.h"

#include "framework/core/ServiceLocator.h"
#include "game/net/PlayerManager.h"

namespace game::net {

PlayerRequestSession::PlayerRequestSession(std::string gameplayUrl, std::string sdkUrl,
                                           std::function<void()> onEnded)
    : _onEnded(std::move(onEnded)) {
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

void PlayerRequestSession::TokenRejected(const std::string& token) {
    auto* players = framework::core::ServiceLocator::Get<PlayerManager>("default");
    if (!players || !players->Player()) {
        return;
    }
    // Only the current token ends the session (whoever ends it forgets the token, so the other replies in
    // flight with it find it gone); a reply to a token that a new login has replaced says nothing about the
    // new one.
    const std::optional<std::string>& current = players->Player()->accessToken;
    if (!current || current->empty() || *current != token) {
        return;
    }
    if (_onEnded) {
        _onEnded();
    }
}

} // namespace game::net
