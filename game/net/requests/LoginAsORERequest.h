#pragma once

#include <memory>
#include <string>

#include "game/net/BaseSDKRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/LoginModel.h"

namespace game::net {

// GET "/auth/ore?QUERY" on the account service; the browser login opens that page instead, so nothing sends
// it.
class LoginAsORERequest : public BaseSDKRequestV1<RequestResult<LoginModel>, LoginModel, NullRequestData> {
public:
    LoginAsORERequest(std::string url, std::string query) : BaseSDKRequestV1(std::move(url)) {
        _query = std::move(query);
    }

    std::string APIPath() const override { return "/auth/ore"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
