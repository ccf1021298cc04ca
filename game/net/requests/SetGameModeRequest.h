/*
 * Builds the call that sets the player's game mode, sent as text, with the player's UserModel as
 * the typed answer.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/RequestResult.h"
#include "game/net/UserModel.h"
#include "game/net/requestdata/SetGameModeData.h"

namespace game::net {

// POST "/api/v1/player/set-game-mode".
class SetGameModeRequest : public BaseRequestV1<RequestResult<UserModel>, UserModel, SetGameModeData> {
public:
    SetGameModeRequest(std::string url, Text gameMode) : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<SetGameModeData>();
        // The mode's text is not compared with a list of known modes here, so a misspelled one is
        // sent as it is.
        _requestData->GameMode = std::move(gameMode);
    }

    std::string APIPath() const override { return "/player/set-game-mode"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
