/*
 * Builds the call that buys a pet from a shop slot and sends the formation list along with it in
 * the same body.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/BuyPetData.h"
#include "game/net/responses/BuyPetModel.h"

namespace game::net {

// POST "/api/v1/shop/buy-pet".
class BuyPetRequest : public BaseRequestV1<RequestResult<BuyPetModel>, BuyPetModel, BuyPetData> {
public:
    BuyPetRequest(std::string url, std::int32_t shopSlot, std::vector<Text> formations)
        : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<BuyPetData>();
        _requestData->ShopSlot = shopSlot;
        // The vector is moved into a new shared one, order kept; an empty list gives a non-null
        // pointer to an empty vector, not a null field.
        _requestData->Formations = std::make_shared<std::vector<Text>>(std::move(formations));
    }

    std::string APIPath() const override { return "/shop/buy-pet"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
