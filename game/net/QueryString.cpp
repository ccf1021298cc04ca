/*
 * Appends escaped name=value pairs to one text, with '&' before each pair but the first. The
 * number and bool forms convert their value and then use the string form, where the escaping
 * happens.
 */
#include "game/net/QueryString.h"

#include "engine/net/Url.h"

namespace game::net {

QueryString& QueryString::Add(std::string_view name, std::string_view value) {
    if (!_text.empty()) {
        _text += '&';
    }
    _text += engine::net::Url::EscapeQueryValue(name);
    _text += '=';
    _text += engine::net::Url::EscapeQueryValue(value);
    return *this;
}

QueryString& QueryString::Add(std::string_view name, std::int64_t value) {
    return Add(name, std::to_string(value));
}

QueryString& QueryString::Add(std::string_view name, bool value) {
    return Add(name, std::string_view(value ? "true" : "false"));
}

} // namespace game::net
