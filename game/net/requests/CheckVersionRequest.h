/*
 * Asks the server to validate the client's version; the version code travels in the query string,
 * so the request-data type stays NullRequestData.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/QueryString.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/ForceUpdateModel.h"

namespace game::net {

// GET "/api/v1/game-config/validate-client-version?cv=CODE".
class CheckVersionRequest
    : public BaseRequestV1<RequestResult<ForceUpdateModel>, ForceUpdateModel, NullRequestData> {
public:
    CheckVersionRequest(std::string url, int versionCode) : BaseRequestV1(std::move(url)) {
        // The text has no leading "?": a versionCode of 42 gives "cv=42". The cast fixes the
        // integer width at 32 bits.
        _query = QueryString().Add("cv", static_cast<std::int32_t>(versionCode)).Text();
    }

    std::string APIPath() const override { return "/game-config/validate-client-version"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
