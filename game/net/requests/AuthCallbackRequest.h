#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/LoginModel.h"

namespace game::net {

// GET "/api/v1/auth/authcallback" below the base of an accepted deep link.
class AuthCallbackRequest : public BaseRequestV1<RequestResult<LoginModel>, LoginModel, NullRequestData> {
public:
    explicit AuthCallbackRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    std::string APIPath() const override { return "/auth/authcallback"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
