/*
 * Keeps one session for the whole process; Get returns a shared owner, so a replaced session lives
 * until its users release it.
 */
#include "game/net/RequestSession.h"

namespace game::net {
namespace {
std::shared_ptr<IRequestSession>& Slot() {
    static std::shared_ptr<IRequestSession> session;
    return session;
}
} // namespace

void RequestSession::Set(std::shared_ptr<IRequestSession> session) {
    Slot() = std::move(session);
}

std::shared_ptr<IRequestSession> RequestSession::Get() {
    return Slot();
}

} // namespace game::net
