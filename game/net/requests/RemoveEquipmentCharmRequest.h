/*
 * Builds the call that takes one equipped charm off, the counterpart of AddEquipmentCharmRequest,
 * with the same shape of body but data and response types of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/RemoveEquipmentCharmData.h"
#include "game/net/responses/RemoveEquipmentCharmModel.h"

namespace game::net {

// POST "/api/v1/charm/remove-equipment".
class RemoveEquipmentCharmRequest
    : public BaseRequestV1<RequestResult<RemoveEquipmentCharmModel>, RemoveEquipmentCharmModel,
                           RemoveEquipmentCharmData> {
public:
    RemoveEquipmentCharmRequest(std::string url, Text charmId) : BaseRequestV1(std::move(url)) {
        // The inherited pointer gets its object here, before CharmId is written through it.
        _requestData = std::make_shared<RemoveEquipmentCharmData>();
        _requestData->CharmId = std::move(charmId);
    }

    std::string APIPath() const override { return "/charm/remove-equipment"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
