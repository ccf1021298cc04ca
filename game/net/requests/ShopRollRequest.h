/*
 * Describes the normal shop roll, which sends no tier or other choice; ShopRollTutorialRequest is
 * the tutorial variant, with its own route and response model.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/RollModel.h"

namespace game::net {

// POST "/api/v1/shop/roll" with an empty body.
class ShopRollRequest : public BaseRequestV1<RequestResult<RollModel>, RollModel, NullRequestData> {
public:
    explicit ShopRollRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    std::string APIPath() const override { return "/shop/roll"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
