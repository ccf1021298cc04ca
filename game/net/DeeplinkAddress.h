#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::net {

// Decides whether a deep link returning from the browser login points at one of our servers.
//
// A link in the app's own scheme ("menagerie://host[:port][/path]") is turned into a web address by replacing
// that scheme with the scheme of the server it names (https in production, where only https servers are
// configured; http only for a loopback server). A link that already is a web address is taken as it is. The
// result is accepted only when its scheme, host and port equal those of a configured server exactly and it
// carries no user-info (so "https://our.host@elsewhere" cannot pass). Hosts compare without letter case.
class DeeplinkAddress {
public:
    // The accepted link as a base URL (a trailing "/" removed), or none.
    static std::optional<std::string> Accept(std::string_view link, std::string_view appScheme,
                                             const std::vector<std::string>& serverUrls);
};

} // namespace game::net
