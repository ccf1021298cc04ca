#pragma once

#include "game/net/BaseRequest.h"

namespace game::net {

// Game-server endpoints, the version check and the auth callback: paths below "/api/v1".
template <class T, class M, class K> class BaseRequestV1 : public BaseRequest<T, M, K> {
public:
    using BaseRequest<T, M, K>::BaseRequest;
    std::string PrefixPath() const override { return "/api/v1"; }
    bool IsGameServerCall() const override { return true; }
};

} // namespace game::net
