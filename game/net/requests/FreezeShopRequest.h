/*
 * Builds the call that sets the shop's frozen state, with the wanted state as a flag in a
 * FreezeShopData body.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/FreezeShopData.h"
#include "game/net/responses/FreezeShopModel.h"

namespace game::net {

// POST "/api/v1/shop/freeze-pet".
class FreezeShopRequest
    : public BaseRequestV1<RequestResult<FreezeShopModel>, FreezeShopModel, FreezeShopData> {
public:
    FreezeShopRequest(std::string url, bool isFrozen) : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<FreezeShopData>();
        // The flag is an explicit state, not a toggle: false is sent through the same route to ask
        // for unfreezing.
        _requestData->IsFrozen = isFrozen;
    }

    std::string APIPath() const override { return "/shop/freeze-pet"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
