/*
 * Builds a simulated battle between two teams that the caller gives as lists of pet names and
 * levels, typed with the same FightModel as the real fight.
 */
#pragma once

#include <memory>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/FightModel.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/SimulateFightData.h"

namespace game::net {

// POST "/api/v1/battle/simulate-fight".
class SimulateFightRequest : public BaseRequestV1<RequestResult<FightModel>, FightModel, SimulateFightData> {
public:
    SimulateFightRequest(std::string url, ModelList<PetNameAndLevel> team1, ModelList<PetNameAndLevel> team2)
        : BaseRequestV1(std::move(url)) {
        _requestData = std::make_shared<SimulateFightData>();
        // The sides are kept as passed, first to Team1 and second to Team2; both lists have one
        // type, so a swap would compile.
        _requestData->Team1 = std::move(team1);
        _requestData->Team2 = std::move(team2);
    }

    std::string APIPath() const override { return "/battle/simulate-fight"; }
    HTTPType Type() const override { return HTTPType::Post; }
};

} // namespace game::net
