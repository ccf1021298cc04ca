/*
 * Describes the check-start-round call for the player, with no arguments beyond the base URL and a
 * StartRoundModel as the typed answer.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/StartRoundModel.h"

namespace game::net {

// POST "/api/v1/player/check-start-round" with an empty body.
class CheckStartRound
    : public BaseRequestV1<RequestResult<StartRoundModel>, StartRoundModel, NullRequestData> {
public:
    explicit CheckStartRound(std::string url) : BaseRequestV1(std::move(url)) {}

    // The route sits under "/player", not under "/battle" as the fight calls do.
    std::string APIPath() const override { return "/player/check-start-round"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
