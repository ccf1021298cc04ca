#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::net {

// Builds a query text ("a=1&b=x%20y") with every name and value escaped, so an outside value cannot add
// parameters or change the path.
class QueryString {
public:
    QueryString& Add(std::string_view name, std::string_view value);
    QueryString& Add(std::string_view name, const char* value) { return Add(name, std::string_view(value)); }
    QueryString& Add(std::string_view name, std::int64_t value);
    QueryString& Add(std::string_view name, std::int32_t value) {
        return Add(name, static_cast<std::int64_t>(value));
    }
    // "true" or "false".
    QueryString& Add(std::string_view name, bool value);

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace game::net
