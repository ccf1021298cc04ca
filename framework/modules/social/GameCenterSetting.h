#pragma once

#include <vector>

#include "framework/modules/social/BaseSocialNetworkSetting.h"
#include "framework/modules/social/IdMapping.h"

namespace framework::modules::social {

// Creates the leaderboard and achievement network, on iPhone only; elsewhere it just completes.
class GameCenterSetting : public BaseSocialNetworkSetting {
public:
    // A repeated ingameId within one list is logged and skipped (the first mapping stays).
    engine::Routine Initialize() override;
    void Reflect(engine::Visitor& visitor) override;

    std::vector<IdMapping> leaderboardIds;
    std::vector<IdMapping> achievementIds;
};

MENAGERIE_TYPE(GameCenterSetting, "framework::modules::social::GameCenterSetting", BaseSocialNetworkSetting)

} // namespace framework::modules::social
