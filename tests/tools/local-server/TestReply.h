#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace localserver::test {

struct TestReply {
    // A status line arrived; false when the connection closed (or timed out) first.
    bool received = false;
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string Header(const std::string& name) const;
    // The body as JSON; discarded when it is not JSON.
    nlohmann::json Json() const;
};

} // namespace localserver::test
