/*
 * Builds the anonymous login on the account service from an anonymous key and a game id, with
 * LoginModel as the typed answer, as in RefreshTokenRequest.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseSDKRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/LoginAsAnonymous.h"
#include "game/net/responses/LoginModel.h"

namespace game::net {

// POST "/auth/anonymous" on the account service.
class LoginAsAnonymousRequest
    : public BaseSDKRequestV1<RequestResult<LoginModel>, LoginModel, LoginAsAnonymous> {
public:
    LoginAsAnonymousRequest(std::string url, Text anonymousKey, Text gameId)
        : BaseSDKRequestV1(std::move(url)) {
        _requestData = std::make_shared<LoginAsAnonymous>();
        // Both arguments have the type Text, so the compiler won't catch a caller that swaps them;
        // the key comes first.
        _requestData->anonymous_key = std::move(anonymousKey);
        _requestData->game_id = std::move(gameId);
    }

    std::string APIPath() const override { return "/auth/anonymous"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
