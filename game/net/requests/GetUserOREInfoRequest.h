/*
 * Describes the read of the signed-in user's account record; GetCurrentUserInfoRequest is the
 * counterpart that reads the game's player from the game API.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseSDKRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/UserOREInfoModel.h"

namespace game::net {

// GET "/users/me" on the account service.
class GetUserOREInfoRequest
    : public BaseSDKRequestV1<RequestResult<UserOREInfoModel>, UserOREInfoModel, NullRequestData> {
public:
    explicit GetUserOREInfoRequest(std::string url) : BaseSDKRequestV1(std::move(url)) {}

    // Used without "/api/v1", as the base class is the account service one.
    std::string APIPath() const override { return "/users/me"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
