/*
 * Builds the call that updates the player's profile from a data object that the caller has already
 * filled.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/SetPlayerProfileRequestData.h"
#include "game/net/responses/SetPlayerProfileModel.h"

namespace game::net {

// POST "/api/v1/player/set-player-profile".
class SetPlayerProfileRequest : public BaseRequestV1<RequestResult<SetPlayerProfileModel>,
                                                     SetPlayerProfileModel, SetPlayerProfileRequestData> {
public:
    SetPlayerProfileRequest(std::string url, std::shared_ptr<SetPlayerProfileRequestData> data)
        : BaseRequestV1(std::move(url)) {
        // Shares ownership of the caller's object instead of copying it, so the caller shouldn't
        // change it while the request is in use; a null pointer is kept as null.
        _requestData = std::move(data);
    }

    std::string APIPath() const override { return "/player/set-player-profile"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
