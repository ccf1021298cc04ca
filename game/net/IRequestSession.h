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
};

} // namespace game::net
