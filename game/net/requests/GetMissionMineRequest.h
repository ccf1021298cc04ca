/*
 * Describes the read of the player's own story missions, with MissionMineModel as the typed answer
 * and no arguments beyond the base URL.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/MissionMineModel.h"

namespace game::net {

// GET "/api/v1/story-mission/mine".
class GetMissionMineRequest
    : public BaseRequestV1<RequestResult<MissionMineModel>, MissionMineModel, NullRequestData> {
public:
    explicit GetMissionMineRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    // Shares the "/story-mission" prefix with the check and claim calls.
    std::string APIPath() const override { return "/story-mission/mine"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
