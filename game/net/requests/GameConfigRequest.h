/*
 * Describes the read of the game configuration, with no query or body set here and GameConfigModel
 * as the typed answer.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/GameConfigModel.h"

namespace game::net {

// GET "/api/v1/game-config".
class GameConfigRequest
    : public BaseRequestV1<RequestResult<GameConfigModel>, GameConfigModel, NullRequestData> {
public:
    explicit GameConfigRequest(std::string url) : BaseRequestV1(std::move(url)) {}

    // CheckVersionRequest uses a route below this same path.
    std::string APIPath() const override { return "/game-config"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
