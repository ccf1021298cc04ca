#pragma once

namespace engine::net {

// Time-outs of an HttpClient, in seconds of the app's unscaled clock; zero or less means no limit.
struct HttpSettings {
    double connectTimeoutSeconds = 10.0;
    double timeoutSeconds = 30.0;
    // Redirects followed before a transfer fails.
    long maxRedirects = 10;
};

} // namespace engine::net
