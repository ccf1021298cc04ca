/*
 * Supplies the path and HTTP verb of the tier-up call and hands the url to BaseRequestV1;
 * NullRequestData fills the body type because the call has no parameters of its own.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/UpgradeTierModel.h"

namespace game::net {

// POST "/api/v1/player/upgrade-tier" with an empty body.
class UpgradeTierRequest
    : public BaseRequestV1<RequestResult<UpgradeTierModel>, UpgradeTierModel, NullRequestData> {
public:
    explicit UpgradeTierRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    std::string APIPath() const override { return "/player/upgrade-tier"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
