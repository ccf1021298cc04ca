/*
 * Binds the add-all-to-inventory charm call to its response type, AddAllCharmModel;
 * NullRequestData stands in the request-data slot, so the caller supplies just the base URL.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/AddAllCharmModel.h"

namespace game::net {

// POST "/api/v1/charm/add-all-to-inventory" with an empty body.
class AddAllCharmRequest
    : public BaseRequestV1<RequestResult<AddAllCharmModel>, AddAllCharmModel, NullRequestData> {
public:
    explicit AddAllCharmRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    // Relative path: the "/api/v1" part is not repeated here.
    std::string APIPath() const override { return "/charm/add-all-to-inventory"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
