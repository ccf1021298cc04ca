/*
 * Builds the call that claims the reward of one story mission, identified by the id that the
 * constructor places in a MissionClaimData body.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/MissionClaimData.h"
#include "game/net/responses/MissionClaimModel.h"

namespace game::net {

// POST "/api/v1/story-mission/claim-reward".
class ClaimMissionRewardRequest
    : public BaseRequestV1<RequestResult<MissionClaimModel>, MissionClaimModel, MissionClaimData> {
public:
    ClaimMissionRewardRequest(std::string url, Text missionId) : BaseRequestV1(std::move(url)) {
        // The body object must be in place before MissionId is set, since the write goes through
        // the pointer.
        _requestData = std::make_shared<MissionClaimData>();
        _requestData->MissionId = std::move(missionId);
    }

    std::string APIPath() const override { return "/story-mission/claim-reward"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
