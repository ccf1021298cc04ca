/*
 * Describes the call that starts a real battle; the teams are not sent, unlike
 * SimulateFightRequest, which passes both, though the two share FightModel as the answer type.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/FightModel.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"

namespace game::net {

// POST "/api/v1/battle/fight" with an empty body.
class FightRequest : public BaseRequestV1<RequestResult<FightModel>, FightModel, NullRequestData> {
public:
    explicit FightRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    std::string APIPath() const override { return "/battle/fight"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
