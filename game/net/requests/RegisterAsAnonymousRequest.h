/*
 * Builds the call that registers an anonymous user on the account service from a device id and a
 * game id, typed to answer with RegisterModel, not the LoginModel of the login call.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseSDKRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/RegisterAsAnonymous.h"
#include "game/net/responses/RegisterModel.h"

namespace game::net {

// POST "/users/anonymous" on the account service.
class RegisterAsAnonymousRequest
    : public BaseSDKRequestV1<RequestResult<RegisterModel>, RegisterModel, RegisterAsAnonymous> {
public:
    RegisterAsAnonymousRequest(std::string url, Text deviceId, Text gameId)
        : BaseSDKRequestV1(std::move(url)) {
        _requestData = std::make_shared<RegisterAsAnonymous>();
        // The device id is the first argument, the game id the second; both are Text, so their
        // order isn't checked by the compiler.
        _requestData->DeviceId = std::move(deviceId);
        _requestData->GameId = std::move(gameId);
    }

    std::string APIPath() const override { return "/users/anonymous"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
