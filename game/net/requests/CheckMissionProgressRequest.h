/*
 * Describes the call that checks story mission progress; no mission id is passed, unlike
 * ClaimMissionRewardRequest, which names one mission in its body.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/CheckMissionProgressModel.h"

namespace game::net {

// POST "/api/v1/story-mission/check-mission-progress" with an empty body.
class CheckMissionProgressRequest : public BaseRequestV1<RequestResult<CheckMissionProgressModel>,
                                                         CheckMissionProgressModel, NullRequestData> {
public:
    explicit CheckMissionProgressRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    std::string APIPath() const override { return "/story-mission/check-mission-progress"; }
    // Post even though there are no arguments, so the verb can't be inferred from the missing
    // request data.
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
