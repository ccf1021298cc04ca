/*
 * Stores scripted faults per key and picks the one for a request. Take looks for the exact key,
 * then for the longest matching pattern, and within that one list chooses a counted fault before a
 * lasting one. Keys given to Add and Clear are used as they stand, so they must have the
 * upper-case method that Key produces.
 */
#include "FailureScript.h"

#include <algorithm>
#include <cctype>

namespace localserver {

std::string FailureScript::Key(const std::string& method, const std::string& path) {
    std::string key = method;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key + " " + path;
}

void FailureScript::Add(const std::string& key, const Failure& failure) {
    _failures[key].push_back(failure);
}

void FailureScript::Clear(const std::string& key) {
    _failures.erase(key);
}

void FailureScript::ClearAll() {
    _failures.clear();
}

std::optional<Failure> FailureScript::Take(const std::string& method, const std::string& path,
                                           bool reusedConnection) {
    std::string key = Key(method, path);
    auto match = _failures.find(key);
    if (match == _failures.end()) {
        std::size_t longest = 0;
        for (auto it = _failures.begin(); it != _failures.end(); ++it) {
            const std::string& pattern = it->first;
            if (pattern.empty() || pattern.back() != '*')
                continue;
            std::size_t stem = pattern.size() - 1;
            if (key.compare(0, stem, pattern, 0, stem) == 0 && (match == _failures.end() || stem > longest)) {
                match = it;
                longest = stem;
            }
        }
    }
    if (match == _failures.end())
        return std::nullopt;

    auto& list = match->second;
    auto applies = [&](const Failure& f) { return f.AppliesTo(reusedConnection); };
    auto chosen =
        std::find_if(list.begin(), list.end(), [&](const Failure& f) { return f.times > 0 && applies(f); });
    if (chosen == list.end())
        chosen = std::find_if(list.begin(), list.end(), applies);
    if (chosen == list.end())
        return std::nullopt;
    // Copied before the countdown, because the erase below destroys the stored fault. The emptied
    // key goes too, so that it no longer hides a pattern.
    Failure failure = *chosen;
    if (chosen->times > 0 && --chosen->times == 0) {
        list.erase(chosen);
        if (list.empty())
            _failures.erase(match);
    }
    return failure;
}

} // namespace localserver
