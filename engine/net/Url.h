#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// The parts of an absolute URL that decide where a request goes. The host is lower-cased and the port is
// filled in from the scheme when the URL names none, so two spellings of one server compare equal.
class Url {
public:
    // None when the text is not an absolute URL with a scheme and a host.
    static std::optional<Url> Parse(std::string_view text);

    const std::string& Scheme() const { return _scheme; }
    const std::string& Host() const { return _host; }
    int Port() const { return _port; }

    // Same scheme, host and port: the server that would receive a request.
    bool SameOrigin(const Url& other) const;

    // Percent-encodes everything but the unreserved characters (RFC 3986), for one query name or value.
    static std::string EscapeQueryValue(std::string_view value);

private:
    std::string _scheme;
    std::string _host;
    int _port = 0;
};

} // namespace engine::net
