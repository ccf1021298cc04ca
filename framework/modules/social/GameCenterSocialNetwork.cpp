/*
 * Answers every score or achievement posting with a failure that names the running platform. The
 * three posting methods ignore their values and ids and share ReportUnsupported, so the callback
 * runs before the posting call returns.
 */
#include "framework/modules/social/GameCenterSocialNetwork.h"

#include "engine/core/Application.h"

namespace framework::modules::social {
namespace {

const char* PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
    case engine::RuntimePlatform::Linux:
        return "Linux";
    case engine::RuntimePlatform::Windows:
        return "Windows";
    case engine::RuntimePlatform::MacOS:
        return "MacOS";
    case engine::RuntimePlatform::Android:
        return "Android";
    case engine::RuntimePlatform::IPhone:
        return "IPhone";
    case engine::RuntimePlatform::WebGL:
        return "WebGL";
    }
    // Reached by a platform value without a case above, so the message always has a name to end
    // with.
    return "Unknown";
}

} // namespace

// Does not look at defaultLeaderboardId; the result is the same as with an explicit board.
void GameCenterSocialNetwork::PostScore(int64_t score, const SocialResultCallback& callback) {
    ReportUnsupported(callback);
}

void GameCenterSocialNetwork::PostScore(const std::string& boardId, int64_t score,
                                        const SocialResultCallback& callback) {
    ReportUnsupported(callback);
}

void GameCenterSocialNetwork::UpdateAchievementProgress(const std::string& achievementId, double progress,
                                                        const SocialResultCallback& callback) {
    ReportUnsupported(callback);
}

// The one place where the failure is built. On an iPhone the message reads "Game Center not
// support current platform IPhone".
void GameCenterSocialNetwork::ReportUnsupported(const SocialResultCallback& callback) {
    // Callers may pass an empty callback when they do not need the result; nothing is reported
    // then.
    if (!callback) {
        return;
    }
    SocialResult result;
    result.success = false;
    result.message = std::string("Game Center not support current platform ") +
                     PlatformName(engine::Application::Platform());
    callback(result);
}

} // namespace framework::modules::social
