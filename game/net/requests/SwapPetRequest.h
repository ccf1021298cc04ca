/*
 * Builds the call that rearranges the formation by sending the list of pets as a whole instead of
 * a pair of positions.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/SwapPetData.h"
#include "game/net/responses/SwapPetModel.h"

namespace game::net {

// POST "/api/v1/formation/swap-position".
class SwapPetRequest : public BaseRequestV1<RequestResult<SwapPetModel>, SwapPetModel, SwapPetData> {
public:
    SwapPetRequest(std::string url, std::vector<Text> formations) : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<SwapPetData>();
        // Keeps the list's order, so the caller must arrange it first; an empty list is sent as an
        // empty vector, not as null.
        _requestData->FormationPets = std::make_shared<std::vector<Text>>(std::move(formations));
    }

    std::string APIPath() const override { return "/formation/swap-position"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
