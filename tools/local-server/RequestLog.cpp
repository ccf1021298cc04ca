/*
 * Keeps copies of requests under one lock, so a snapshot stays unchanged while connection threads
 * add more.
 */
#include "RequestLog.h"

namespace localserver {

void RequestLog::Add(const HttpRequest& request) {
    std::lock_guard lock(_mutex);
    _requests.push_back(request);
}

std::vector<HttpRequest> RequestLog::Snapshot() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void RequestLog::Clear() {
    std::lock_guard lock(_mutex);
    _requests.clear();
}

} // namespace localserver
