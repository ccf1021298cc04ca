/*
 * Turns a deep link into a server base URL, or refuses it. Accept reads the link's scheme, builds
 * a web address from the link for each configured server in turn, and returns the first one whose
 * origin matches. The helpers above it split off the scheme, refuse user-info and compare origins;
 * a link that fails to parse is refused as well.
 */
#include "game/net/DeeplinkAddress.h"

#include <cctype>

#include "engine/net/Url.h"

namespace game::net {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for a negative char other than EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The scheme before "://", or none.
std::optional<std::string_view> SchemeOf(std::string_view link) {
    auto end = link.find("://");
    // A link that begins with "://" has an empty scheme and counts as having none.
    if (end == std::string_view::npos || end == 0) {
        return std::nullopt;
    }
    return link.substr(0, end);
}

bool HasUserInfo(std::string_view link) {
    auto start = link.find("://");
    if (start == std::string_view::npos) {
        return true;
    }
    std::string_view rest = link.substr(start + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return authority.find('@') != std::string_view::npos;
}

bool Matches(const std::string& candidate, const std::string& server) {
    if (HasUserInfo(candidate)) {
        return false;
    }
    auto target = engine::net::Url::Parse(candidate);
    auto origin = engine::net::Url::Parse(server);
    return target && origin && target->SameOrigin(*origin);
}

std::string Trimmed(std::string base) {
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

} // namespace

std::optional<std::string> DeeplinkAddress::Accept(std::string_view link, std::string_view appScheme,
                                                   const std::vector<std::string>& serverUrls) {
    auto scheme = SchemeOf(link);
    if (!scheme) {
        return std::nullopt;
    }
    for (const std::string& server : serverUrls) {
        if (server.empty()) {
            continue;
        }
        std::string candidate;
        if (!appScheme.empty() && EqualsNoCase(*scheme, appScheme)) {
            auto serverScheme = SchemeOf(server);
            if (!serverScheme) {
                continue;
            }
            candidate = std::string(*serverScheme) + std::string(link.substr(scheme->size()));
        } else if (EqualsNoCase(*scheme, "https") || EqualsNoCase(*scheme, "http")) {
            candidate = std::string(link);
        } else {
            // The link's scheme is the same for every server, so trying the others could not help.
            return std::nullopt;
        }
        if (Matches(candidate, server)) {
            return Trimmed(std::move(candidate));
        }
    }
    return std::nullopt;
}

} // namespace game::net
