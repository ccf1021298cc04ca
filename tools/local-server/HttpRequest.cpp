/*
 * Looks up headers and query parameters of a parsed request and decodes percent-encoded text. Both
 * query lookups go through ForEachQueryPair, which cuts the raw query into pairs before decoding,
 * so an encoded "&" or "=" cannot split a pair. Nothing is cached: each lookup scans again, and
 * the first match wins.
 */
#include "HttpRequest.h"

#include <cctype>

namespace localserver {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Calls visit(name, value) for every "name=value" pair of the query, both still encoded.
template <typename Visit> bool ForEachQueryPair(std::string_view query, Visit visit) {
    // The name reaches visit decoded but the value does not, and a true from visit ends the walk.
    // For "a=1&&b" the empty piece is skipped and b comes with an empty value.
    while (!query.empty()) {
        std::size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty())
            continue;
        std::size_t eq = pair.find('=');
        std::string_view name = pair.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
        if (visit(HttpRequest::PercentDecode(name), value))
            return true;
    }
    return false;
}

} // namespace

bool HttpRequest::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, hence the casts for bytes above 127.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// An escape needs two hex digits: "%2F" gives 2 * 16 + 15 = 47, a slash, while "100%" or "%zz"
// stays as it is.
std::string HttpRequest::PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

bool HttpRequest::HasHeader(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name))
            return true;
    }
    return false;
}

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoreCase(key, name))
            return value;
    }
    return {};
}

std::string HttpRequest::QueryParam(std::string_view name) const {
    std::string found;
    ForEachQueryPair(query, [&](const std::string& key, std::string_view value) {
        if (key != name)
            return false;
        found = PercentDecode(value);
        return true;
    });
    return found;
}

// Tells a bare "a" or "a=" from a missing parameter; QueryParam returns the empty text for them
// all.
bool HttpRequest::HasQueryParam(std::string_view name) const {
    return ForEachQueryPair(query, [&](const std::string& key, std::string_view) { return key == name; });
}

} // namespace localserver
