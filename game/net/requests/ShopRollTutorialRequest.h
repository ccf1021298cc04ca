/*
 * Builds the tutorial's version of the shop roll, where the caller chooses the tier and sends it
 * in the body, unlike in ShopRollRequest.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/RollOnTutorialModelData.h"
#include "game/net/responses/RollInTutorialModel.h"

namespace game::net {

// POST "/api/v1/pet/roll-in-tutorial".
class ShopRollTutorialRequest
    : public BaseRequestV1<RequestResult<RollInTutorialModel>, RollInTutorialModel, RollOnTutorialModelData> {
public:
    ShopRollTutorialRequest(std::string url, std::int32_t tier) : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<RollOnTutorialModelData>();
        _requestData->Tier = tier;
    }

    // The route lies under "/pet", not "/shop" where the normal roll is.
    std::string APIPath() const override { return "/pet/roll-in-tutorial"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
