#pragma once

#include "HttpRequest.h"

#include <mutex>
#include <vector>

namespace localserver {

// Every request the server received, in arrival order. Written by the connection threads, read by tests.
class RequestLog {
public:
    void Add(const HttpRequest& request);
    std::vector<HttpRequest> Snapshot() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<HttpRequest> _requests;
};

} // namespace localserver
