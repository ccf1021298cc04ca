/*
 * Describes the read of the player's own leaderboard entry, typed as RacerResponseModel; no player
 * id or page is passed.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/RacerResponseModel.h"

namespace game::net {

// GET "/api/v1/leaderboard/mine".
class GetRacerRequest
    : public BaseRequestV1<RequestResult<RacerResponseModel>, RacerResponseModel, NullRequestData> {
public:
    explicit GetRacerRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    // The class says racer, but the route is the leaderboard one.
    std::string APIPath() const override { return "/leaderboard/mine"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
