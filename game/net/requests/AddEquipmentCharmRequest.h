/*
 * Builds the call that equips one charm: the constructor packs the charm id into an
 * AddEquipmentCharmData body, and the overrides supply the route and verb.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/AddEquipmentCharmData.h"
#include "game/net/responses/AddEquipmentCharmModel.h"

namespace game::net {

// POST "/api/v1/charm/add-equipment".
class AddEquipmentCharmRequest : public BaseRequestV1<RequestResult<AddEquipmentCharmModel>,
                                                      AddEquipmentCharmModel, AddEquipmentCharmData> {
public:
    AddEquipmentCharmRequest(std::string url, Text charmId) : BaseRequestV1(std::move(url)) {
        // _requestData is inherited, so it is set in the body, not the initializer list, and must
        // exist before CharmId is written through it.
        _requestData = std::make_shared<AddEquipmentCharmData>();
        _requestData->CharmId = std::move(charmId);
    }

    std::string APIPath() const override { return "/charm/add-equipment"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
