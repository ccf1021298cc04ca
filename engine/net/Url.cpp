/*
 * Splits URLs with libcurl's URL parser and escapes query text. Parse reads scheme, host and port
 * out of a temporary curl handle into a plain Url, normalised so that SameOrigin can compare the
 * fields directly.
 */
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace engine::net {
namespace {

struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

// Copies one part into a std::string and frees curl's own buffer with curl_free. A part the URL
// lacks comes back as none.
std::optional<std::string> Part(CURLU* handle, CURLUPart part, unsigned flags) {
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, flags) != CURLUE_OK || !text) {
        return std::nullopt;
    }
    std::string value(text);
    curl_free(text);
    return value;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    std::unique_ptr<CURLU, UrlHandleDeleter> handle(curl_url());
    if (!handle) {
        return std::nullopt;
    }
    // curl needs a NUL-terminated string, which a string_view does not promise.
    std::string copy(text);
    // Only absolute URLs: a bare "host/path" would otherwise be guessed into "http://host/path".
    if (curl_url_set(handle.get(), CURLUPART_URL, copy.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = Part(handle.get(), CURLUPART_SCHEME, 0);
    auto host = Part(handle.get(), CURLUPART_HOST, 0);
    // With this flag an https URL that names no port yields 443, the same as one that spells it
    // out.
    auto port = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || host->empty()) {
        return std::nullopt;
    }
    Url url;
    url._scheme = Lower(*scheme);
    url._host = Lower(*host);
    // Port 0 stands for a scheme whose default port curl does not know.
    url._port = port ? std::atoi(port->c_str()) : 0;
    return url;
}

bool Url::SameOrigin(const Url& other) const {
    return _scheme == other._scheme && _host == other._host && _port == other._port;
}

std::string Url::EscapeQueryValue(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Works byte by byte, so UTF-8 text is escaped per byte: a space becomes %20 and "é" becomes
    // %C3%A9. The unsigned type keeps the hex index between 0 and 15.
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

} // namespace engine::net
