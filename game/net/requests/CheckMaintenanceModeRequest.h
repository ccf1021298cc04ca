#pragma once

#include <memory>
#include <string>

#include "game/net/BaseSDKRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/CheckMaintenanceModeModel.h"

namespace game::net {

// GET on the maintenance-flag URL itself. It is asked before any login and needs no session, so it never
// carries the bearer token, also when its address is on the game server's host.
class CheckMaintenanceModeRequest : public BaseSDKRequestV1<RequestResult<CheckMaintenanceModeModel>,
                                                            CheckMaintenanceModeModel, NullRequestData> {
public:
    explicit CheckMaintenanceModeRequest(std::string url) : BaseSDKRequestV1(std::move(url)) {}

    std::string APIPath() const override { return ""; }
    HTTPType Type() const override { return HTTPType::Get; }
    bool CarriesToken() const override { return false; }
};

} // namespace game::net
