/*
 * Describes the add-gold call, which takes no amount from the caller and is typed to answer with a
 * UserModel, the same model GetCurrentUserInfoRequest uses for the player.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/UserModel.h"

namespace game::net {

// POST "/api/v1/player/add-gold" with an empty body.
class AddGoldRequest : public BaseRequestV1<RequestResult<UserModel>, UserModel, NullRequestData> {
public:
    explicit AddGoldRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    std::string APIPath() const override { return "/player/add-gold"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
