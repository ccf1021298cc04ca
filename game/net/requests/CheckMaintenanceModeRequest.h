#pragma once

#include <memory>
#include <string>

#include "game/net/BaseSDKRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/CheckMaintenanceModeModel.h"

namespace game::net {

// GET on the maintenance-flag URL itself.
class CheckMaintenanceModeRequest : public BaseSDKRequestV1<RequestResult<CheckMaintenanceModeModel>,
                                                            CheckMaintenanceModeModel, NullRequestData> {
public:
    explicit CheckMaintenanceModeRequest(std::string url) : BaseSDKRequestV1(std::move(url)) {}

    std::string APIPath() const override { return ""; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
