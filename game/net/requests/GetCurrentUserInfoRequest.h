/*
 * Describes the read of the current player; no player id is passed in the path, query or body, and
 * the answer is typed as UserModel, which AddGoldRequest and SetGameModeRequest also use.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/UserModel.h"

namespace game::net {

// GET "/api/v1/player/me": the whole player.
class GetCurrentUserInfoRequest : public BaseRequestV1<RequestResult<UserModel>, UserModel, NullRequestData> {
public:
    explicit GetCurrentUserInfoRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    std::string APIPath() const override { return "/player/me"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
