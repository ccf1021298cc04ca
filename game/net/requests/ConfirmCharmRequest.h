/*
 * Describes the charm confirm call, which names no charm and is typed with the plain
 * BaseResponseModel instead of a model of its own.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/BaseResponseModel.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"

namespace game::net {

// POST "/api/v1/charm/confirm" with an empty body.
class ConfirmCharmRequest
    : public BaseRequestV1<RequestResult<BaseResponseModel>, BaseResponseModel, NullRequestData> {
public:
    explicit ConfirmCharmRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    // Relative to "/api/v1", like the other charm routes.
    std::string APIPath() const override { return "/charm/confirm"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
