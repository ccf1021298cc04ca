#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace localserver {

// What an endpoint answers before it becomes an envelope: success flag, message, status code and the data,
// which may be missing altogether. A raw body (the browser login page) bypasses the envelope.
struct EndpointResult {
    bool success = true;
    std::string message;
    int statusCode = 200;
    std::optional<nlohmann::json> data;
    bool raw = false;
    std::string rawBody;
    std::string contentType;

    static EndpointResult Ok(nlohmann::json data) {
        EndpointResult result;
        result.data = std::move(data);
        return result;
    }
    static EndpointResult Refuse(int statusCode, std::string message) {
        EndpointResult result;
        result.success = false;
        result.statusCode = statusCode;
        result.message = std::move(message);
        return result;
    }
};

} // namespace localserver
