#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game::net {

// What the request layer reads from the session when it builds a request.
class IRequestSession {
public:
    virtual ~IRequestSession() = default;
    // The current player's access token; none or empty before the first login.
    virtual std::optional<std::string> AccessToken() const = 0;
    // The base URLs of the servers that may receive the token: the game server and the account service.
    // Requests to any other origin (the maintenance flag, image hosts) go without it.
    virtual std::vector<std::string> TokenServerUrls() const = 0;
    // A game-server call that carried this token was answered 401: the server no longer knows the session
    // (it restarted, or the token expired). Told once per reply; the session decides whether it still
    // matters (a token replaced since is not the session's any more).
    virtual void TokenRejected(const std::string& token) {}
};

} // namespace game::net
