/*
 * Builds the call that sells the pet in one formation slot; the pet is identified by its slot, not
 * by an id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/SellPetData.h"
#include "game/net/responses/SellPetModel.h"

namespace game::net {

// POST "/api/v1/formation/sell-pet".
class SellPetRequest : public BaseRequestV1<RequestResult<SellPetModel>, SellPetModel, SellPetData> {
public:
    SellPetRequest(std::string url, std::int32_t slot) : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<SellPetData>();
        // The number goes out as given, with no range check, so it must match the current
        // formation.
        _requestData->Slot = slot;
    }

    std::string APIPath() const override { return "/formation/sell-pet"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
