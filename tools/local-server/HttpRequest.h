#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace localserver {

// One request as it arrived: the target keeps the query exactly as sent; header names keep their case.
struct HttpRequest {
    std::string method;
    std::string target;
    std::string path;
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // The request came on a kept-alive connection that had already carried another request.
    bool reusedConnection = false;

    bool HasHeader(std::string_view name) const;
    // Header names compare without regard to case; the empty text when missing.
    std::string Header(std::string_view name) const;
    // The decoded value of a query parameter; the empty text when missing.
    std::string QueryParam(std::string_view name) const;
    bool HasQueryParam(std::string_view name) const;

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static std::string PercentDecode(std::string_view text);
};

} // namespace localserver
