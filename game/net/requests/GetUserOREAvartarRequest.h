/*
 * Describes the read of the user's avatar on the account service, built on BaseSDKRequestV1 and
 * not on BaseRequestV1 as the game calls are.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseSDKRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/UserOREAvartarModel.h"

namespace game::net {

// GET "/users/avatar" on the account service.
class GetUserOREAvartarRequest
    : public BaseSDKRequestV1<RequestResult<UserOREAvartarModel>, UserOREAvartarModel, NullRequestData> {
public:
    explicit GetUserOREAvartarRequest(std::string url) : BaseSDKRequestV1(std::move(url)) {}

    // The full path below the account service's base, with no "/api/v1" in front.
    std::string APIPath() const override { return "/users/avatar"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
