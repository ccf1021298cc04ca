/*
 * Tells the server which charm to use: the constructor puts the id into the request body, and the
 * overrides give BaseRequestV1 the path and verb.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/UseCharmData.h"
#include "game/net/responses/UseCharmModel.h"

namespace game::net {

// POST "/api/v1/charm/use".
class UseCharmRequest : public BaseRequestV1<RequestResult<UseCharmModel>, UseCharmModel, UseCharmData> {
public:
    UseCharmRequest(std::string url, Text charmId) : BaseRequestV1(std::move(url)) {
        // The body object has to exist before CharmId is written through the pointer.
        _requestData = std::make_shared<UseCharmData>();
        _requestData->CharmId = std::move(charmId);
    }

    std::string APIPath() const override { return "/charm/use"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
