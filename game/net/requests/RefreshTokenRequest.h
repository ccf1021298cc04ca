/*
 * Builds the call that trades a refresh token for a new login result, typed as the same LoginModel
 * that the login calls use.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/RefreshToken.h"
#include "game/net/responses/LoginModel.h"

namespace game::net {

// POST "/api/v1/auth/refresh".
class RefreshTokenRequest : public BaseRequestV1<RequestResult<LoginModel>, LoginModel, RefreshToken> {
public:
    RefreshTokenRequest(std::string url, Text refreshToken) : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<RefreshToken>();
        // The token goes into the body and not into the query, so it doesn't become part of the
        // URL.
        _requestData->refresh_token = std::move(refreshToken);
    }

    std::string APIPath() const override { return "/auth/refresh"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
