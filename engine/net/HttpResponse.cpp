/*
 * Maps each HttpError enumerator to its own spelling as a string literal, which callers need not
 * free, and any value outside the enum to "?".
 */
#include "engine/net/HttpResponse.h"

namespace engine::net {

const char* ToString(HttpError error) {
    switch (error) {
    case HttpError::None:
        return "None";
    case HttpError::InvalidRequest:
        return "InvalidRequest";
    case HttpError::Connection:
        return "Connection";
    case HttpError::Timeout:
        return "Timeout";
    case HttpError::Cancelled:
        return "Cancelled";
    case HttpError::TooLarge:
        return "TooLarge";
    }
    return "?";
}

} // namespace engine::net
