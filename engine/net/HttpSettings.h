#pragma once

#include <cstddef>

namespace engine::net {

// Time-outs of an HttpClient, in seconds of the app's unscaled clock; zero or less means no limit.
struct HttpSettings {
    double connectTimeoutSeconds = 10.0;
    double timeoutSeconds = 30.0;
    // Redirects followed before a transfer fails.
    long maxRedirects = 10;
    // A response body beyond this fails the transfer, unless the request sets its own cap; zero means no
    // cap. Replies are decoded whole in memory, so a server must not be able to make them any size.
    std::size_t maxResponseBytes = 32 * 1024 * 1024;
};

} // namespace engine::net
