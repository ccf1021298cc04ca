#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

// One outgoing HTTP request. The body is sent as given for every verb but GET; an empty body of a POST, PUT
// or DELETE is sent with Content-Length 0.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Override the client's settings for this request; zero or less means no limit.
    std::optional<double> connectTimeoutSeconds;
    std::optional<double> timeoutSeconds;
    // The transfer is aborted once the response body would exceed this; zero takes the client's setting.
    std::size_t maxResponseBytes = 0;
};

} // namespace engine::net
