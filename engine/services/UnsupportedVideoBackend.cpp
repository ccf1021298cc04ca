/*
 * Answers each open request with a null stream and the fixed error, posted through MainThread.
 */
#include "engine/services/UnsupportedVideoBackend.h"

#include "engine/core/MainThread.h"

namespace engine::services {

void UnsupportedVideoBackend::Open(const std::string& url, OpenCallback done) {
    MainThread::Post([done = std::move(done)] { done(nullptr, Error); });
}

} // namespace engine::services
