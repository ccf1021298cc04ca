#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

// Fixed "data" for an endpoint, keyed like the failures ("METHOD /path", exact paths only). A sequence
// answers its entries in turn and then starts again. A canned endpoint leaves the state alone. Not
// thread-safe: the owner locks.
class CannedReplies {
public:
    void Set(const std::string& key, std::vector<nlohmann::json> sequence);
    void Clear(const std::string& key);
    void ClearAll();
    std::optional<nlohmann::json> Take(const std::string& key);

    // A scenario entry: {"data": X} or {"sequence": [X, Y, ...]}.
    static std::optional<std::vector<nlohmann::json>> FromJson(const nlohmann::json& json,
                                                               std::string& error);

private:
    struct Entry {
        std::vector<nlohmann::json> sequence;
        std::size_t next = 0;
    };
    std::map<std::string, Entry> _replies;
};

} // namespace localserver
