#pragma once

#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/modules/social/ISocialNetwork.h"

namespace framework::modules::social {

// The leaderboard and achievement network of iPhone builds. It keeps the id mappings but reaches
// no platform service: every posting reports failure at once.
class GameCenterSocialNetwork : public ISocialNetwork {
public:
    void Initialize() override {}
    void Login(const ILoginData* loginData, SocialResultCallback callback) override {}
    void Logout() override {}
    void ShowLeaderboard() {}
    void ShowAchievement() {}

    void PostScore(int64_t score, const SocialResultCallback& callback);
    void PostScore(const std::string& boardId, int64_t score, const SocialResultCallback& callback);
    void UpdateAchievementProgress(const std::string& achievementId, double progress,
                                   const SocialResultCallback& callback);

    // ingameId to socialId.
    engine::OrderedMap<std::string, std::string> leaderboardIds;
    engine::OrderedMap<std::string, std::string> achievementIds;
    std::string defaultLeaderboardId;

private:
    static void ReportUnsupported(const SocialResultCallback& callback);
};

} // namespace framework::modules::social
