/*
 * Builds the call that buys one charm, carrying the charm's id in a BuyCharmData body and typing
 * the answer as BuyCharmModel.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/BuyCharmData.h"
#include "game/net/responses/BuyCharmModel.h"

namespace game::net {

// POST "/api/v1/charm/buy".
class BuyCharmRequest : public BaseRequestV1<RequestResult<BuyCharmModel>, BuyCharmModel, BuyCharmData> {
public:
    BuyCharmRequest(std::string url, Text charmId) : BaseRequestV1(std::move(url)) {
        // Allocate first: the id is written through this pointer on the next line.
        _requestData = std::make_shared<BuyCharmData>();
        _requestData->CharmId = std::move(charmId);
    }

    std::string APIPath() const override { return "/charm/buy"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
