#pragma once

#include "Failure.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

// The faults scripted per endpoint. A key is the method, one space and the request path ("POST
// /api/v1/shop/roll"); a path that ends in "*" matches every path that starts with the rest ("GET
// /images/*"). An exact key wins over a pattern, the longest pattern over shorter ones; within one key a
// counted fault goes before a lasting one. Not thread-safe: the owner locks.
class FailureScript {
public:
    void Add(const std::string& key, const Failure& failure);
    void Clear(const std::string& key);
    void ClearAll();
    // The fault that applies to this request, counting it down; none when the endpoint answers normally.
    // Faults that only apply to reused connections are passed over for a request on a fresh one.
    std::optional<Failure> Take(const std::string& method, const std::string& path,
                                bool reusedConnection = false);

    static std::string Key(const std::string& method, const std::string& path);

private:
    std::map<std::string, std::vector<Failure>> _failures;
};

} // namespace localserver
