#pragma once

#include <string>

namespace engine::net {

enum class HttpError {
    None,
    // The request could not be made (a URL the client cannot use, no client).
    InvalidRequest,
    // Resolving, connecting, TLS, or the connection dropped.
    Connection,
    Timeout,
    Cancelled,
    // The body grew past the request's cap.
    TooLarge,
};

const char* ToString(HttpError error);

// What came back: the status line and body of an answer, or a transport error and its message.
struct HttpResponse {
    int statusCode = 0;
    // The reason phrase of the status line ("OK", "Not Found").
    std::string statusText;
    std::string body;
    HttpError error = HttpError::None;
    std::string errorMessage;

    // An answer arrived (whatever its status).
    bool HasAnswer() const { return error == HttpError::None; }
    bool IsSuccessStatus() const { return HasAnswer() && statusCode >= 200 && statusCode < 300; }
};

} // namespace engine::net
