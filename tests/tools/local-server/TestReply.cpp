/*
 * Looks up reply headers ignoring case, the first match winning, and parses the body without
 * throwing when it is not JSON.
 */
#include "TestReply.h"

#include <strings.h>

namespace localserver::test {

std::string TestReply::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return value;
    }
    return {};
}

nlohmann::json TestReply::Json() const {
    return nlohmann::json::parse(body, nullptr, false);
}

} // namespace localserver::test
