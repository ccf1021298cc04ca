#pragma once

#include <memory>

#include "game/net/IRequestSession.h"

namespace game::net {

// Where requests find the session. Whoever owns the session provides it; without one every request fails.
class RequestSession {
public:
    static void Set(std::shared_ptr<IRequestSession> session);
    static std::shared_ptr<IRequestSession> Get();
};

} // namespace game::net
