/*
 * Builds the call that swaps two charms by their ids, typed with the plain BaseResponseModel, so
 * no call-specific result is declared.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/BaseResponseModel.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/SwapEquipmentCharmData.h"

namespace game::net {

// POST "/api/v1/charm/swap-equipment".
class SwapEquipmentCharmRequest
    : public BaseRequestV1<RequestResult<BaseResponseModel>, BaseResponseModel, SwapEquipmentCharmData> {
public:
    SwapEquipmentCharmRequest(std::string url, Text fromId, Text toId) : BaseRequestV1(std::move(url)) {
        // The ids go through the data type's constructor in the order from, to; keep that order
        // when changing either side.
        _requestData = std::make_shared<SwapEquipmentCharmData>(std::move(fromId), std::move(toId));
    }

    std::string APIPath() const override { return "/charm/swap-equipment"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
