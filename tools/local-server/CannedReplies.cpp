/*
 * Keeps a rotating list of canned data per key: Set stores a list with its cursor at zero, and
 * Take hands out a copy and moves the cursor on. FromJson turns a scenario entry into the list
 * that Set expects.
 */
#include "CannedReplies.h"

namespace localserver {

void CannedReplies::Set(const std::string& key, std::vector<nlohmann::json> sequence) {
    if (sequence.empty()) {
        _replies.erase(key);
        return;
    }
    _replies[key] = Entry{std::move(sequence), 0};
}

void CannedReplies::Clear(const std::string& key) {
    _replies.erase(key);
}

void CannedReplies::ClearAll() {
    _replies.clear();
}

std::optional<nlohmann::json> CannedReplies::Take(const std::string& key) {
    auto it = _replies.find(key);
    if (it == _replies.end())
        return std::nullopt;
    Entry& entry = it->second;
    // Set erases the key instead of storing an empty list, so the index and the modulo below have
    // an entry to work on. With two entries, next goes 0, 1, 0.
    nlohmann::json data = entry.sequence[entry.next];
    entry.next = (entry.next + 1) % entry.sequence.size();
    return data;
}

std::optional<std::vector<nlohmann::json>> CannedReplies::FromJson(const nlohmann::json& json,
                                                                   std::string& error) {
    if (json.is_object() && json.contains("data"))
        return std::vector<nlohmann::json>{json["data"]};
    if (json.is_object() && json.contains("sequence") && json["sequence"].is_array() &&
        !json["sequence"].empty())
        return json["sequence"].get<std::vector<nlohmann::json>>();
    error = "a reply needs \"data\" or a non-empty \"sequence\"";
    return std::nullopt;
}

} // namespace localserver
