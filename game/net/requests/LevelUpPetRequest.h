/*
 * Builds the call that levels up a pet by combining a source pet with a target pet, where the
 * source may come from the shop.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/LevelUpPetData.h"
#include "game/net/responses/LevelUpPetModel.h"

namespace game::net {

// POST "/api/v1/shop/level-up-pet".
class LevelUpPetRequest
    : public BaseRequestV1<RequestResult<LevelUpPetModel>, LevelUpPetModel, LevelUpPetData> {
public:
    LevelUpPetRequest(std::string url, bool isFromShop, Text fromPet, Text toPet, std::int32_t shopSlot)
        : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<LevelUpPetData>();
        // The four fields are filled whatever the flag says: with isFromShop false, shopSlot is
        // still sent as passed, and with it true, fromPet is too.
        _requestData->IsFromShop = isFromShop;
        _requestData->FromPet = std::move(fromPet);
        _requestData->ToPet = std::move(toPet);
        _requestData->ShopSlot = shopSlot;
    }

    std::string APIPath() const override { return "/shop/level-up-pet"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
