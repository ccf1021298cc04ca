#pragma once

#include "game/net/BaseRequest.h"

namespace game::net {

// Account-service endpoints and the maintenance check: paths straight below the base URL.
template <class T, class M, class K> class BaseSDKRequestV1 : public BaseRequest<T, M, K> {
public:
    using BaseRequest<T, M, K>::BaseRequest;
    std::string PrefixPath() const override { return ""; }
};

} // namespace game::net
