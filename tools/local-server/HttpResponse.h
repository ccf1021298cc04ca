#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace localserver {

// What the server sends back, and how: scripted faults change the delivery, not only the content.
struct HttpResponse {
    enum class Delivery {
        Normal,
        // Close the connection without sending a byte.
        Close,
        // Send the head and the first stallAfterBytes of the body, hold the connection for stallMs, then send
        // the rest.
        Stall,
        // Send the head, then the body one byte every trickleMs.
        Trickle,
    };

    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Waited before anything is sent.
    int delayMs = 0;
    Delivery delivery = Delivery::Normal;
    std::size_t stallAfterBytes = 0;
    int stallMs = 0;
    int trickleMs = 0;
};

} // namespace localserver
