#pragma once

#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"
#include "game/net/HTTPType.h"

namespace game::net {

// The part of every request that does not depend on its models: building the outgoing HTTP request, sending
// it and writing the log lines. Failures are logged as plain lines and come back as none.
class RequestSender {
public:
    // "Get", "Post", "Put", "Delete".
    static const char* VerbName(HTTPType verb);

    // The outgoing request for a URL, with the content type, the bearer token when the request carries one
    // and the URL's server may receive it, and the body for every verb but GET. None with the reason when
    // it cannot be built.
    static std::optional<engine::net::HttpRequest> Build(HTTPType verb, const std::string& url,
                                                         const std::string& json, std::string* error,
                                                         bool carriesToken = true);

    // Sends a built request and logs its result line; the reply's body, or none after logging the failure.
    // A game-server call answered 401 also tells the session that its token was rejected.
    static engine::Task<std::optional<std::string>> Send(HTTPType verb, std::string url,
                                                         std::optional<engine::net::HttpRequest> request,
                                                         std::string buildError, bool gameServer = false);

    // Whether a bearer token may go to this URL: it is on the origin of one of the session's token servers.
    static bool MayReceiveToken(const std::string& url, const std::vector<std::string>& tokenServerUrls);
};

} // namespace game::net
