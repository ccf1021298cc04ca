/*
 * Looks up genesis pet data by name, with the caller preparing the GetPetByNameData body itself.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/GetPetByNameData.h"
#include "game/net/responses/GetPetByNameModel.h"

namespace game::net {

// POST "/api/v1/pet/genesis-by-name".
class GetPetDataByNameRequest
    : public BaseRequestV1<RequestResult<GetPetByNameModel>, GetPetByNameModel, GetPetByNameData> {
public:
    GetPetDataByNameRequest(std::string url, std::shared_ptr<GetPetByNameData> data)
        : BaseRequestV1(std::move(url)) {
        // Takes over the pointer without copying the data, so another holder of the same object
        // can still change what this request refers to; a null pointer is stored as is.
        _requestData = std::move(data);
    }

    std::string APIPath() const override { return "/pet/genesis-by-name"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
