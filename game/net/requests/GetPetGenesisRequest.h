/*
 * Describes the read of the genesis pets as a whole, without a filter; GetPetDataByNameRequest is
 * the variant that passes names in a body.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/GetPetGenesisModel.h"

namespace game::net {

// GET "/api/v1/pet/genesis".
class GetPetGenesisRequest
    : public BaseRequestV1<RequestResult<GetPetGenesisModel>, GetPetGenesisModel, NullRequestData> {
public:
    explicit GetPetGenesisRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    // That variant's route is "/pet/genesis-by-name", a sibling and not a child path.
    std::string APIPath() const override { return "/pet/genesis"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
