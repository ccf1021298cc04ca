/*
 * Builds the call that sells one charm by id; the price isn't sent, and the answer is typed as
 * SellCharmModel.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/SellCharmData.h"
#include "game/net/responses/SellCharmModel.h"

namespace game::net {

// POST "/api/v1/charm/sell".
class SellCharmRequest : public BaseRequestV1<RequestResult<SellCharmModel>, SellCharmModel, SellCharmData> {
public:
    SellCharmRequest(std::string url, Text charmId) : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<SellCharmData>();
        // The by-value parameter is moved on, so charmId must not be read after this line.
        _requestData->CharmId = std::move(charmId);
    }

    std::string APIPath() const override { return "/charm/sell"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
