/*
 * Builds the buy-exp call for one formation slot, sending the slot number in a BuyExpData body and
 * no amount or price.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/BuyExpData.h"
#include "game/net/responses/BuyExpModel.h"

namespace game::net {

// POST "/api/v1/formation/buy-exp".
class BuyExpRequest : public BaseRequestV1<RequestResult<BuyExpModel>, BuyExpModel, BuyExpData> {
public:
    BuyExpRequest(std::string url, std::int32_t slot) : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<BuyExpData>();
        // The slot is passed on unchecked, so a caller must give a valid one.
        _requestData->Slot = slot;
    }

    std::string APIPath() const override { return "/formation/buy-exp"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
