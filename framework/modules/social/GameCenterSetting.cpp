/*
 * Turns the configured id lists into a GameCenterSocialNetwork and hands it to the social manager.
 * The network is filled before it is registered, so the manager receives it with its mappings
 * complete.
 */
#include "framework/modules/social/GameCenterSetting.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/modules/social/GameCenterSocialNetwork.h"
#include "framework/modules/social/ISocialManager.h"

namespace framework::modules::social {
namespace {

void CopyMappings(const std::vector<IdMapping>& mappings, engine::OrderedMap<std::string, std::string>& into,
                  const char* listName) {
    for (const IdMapping& mapping : mappings) {
        // TryAdd leaves an existing key alone: with "a" mapped to "x" and then to "y", "a" keeps
        // "x" and the second mapping is logged.
        if (!into.TryAdd(mapping.ingameId, mapping.socialId)) {
            engine::Log::Error(std::string("GameCenterSetting - duplicate ") + listName + " id \"" +
                               mapping.ingameId + "\" skipped");
        }
    }
}

} // namespace

engine::Routine GameCenterSetting::Initialize() {
    // The lock keeps the manager alive until registration is done; it yields null if the manager
    // is gone or was never set.
    auto manager = socialManager.lock();
    if (manager && engine::Application::Platform() == engine::RuntimePlatform::IPhone) {
        auto network = std::make_shared<GameCenterSocialNetwork>();
        // The first leaderboard listed becomes the default, so the order of the list matters. With
        // no leaderboards the default id stays empty.
        if (!leaderboardIds.empty()) {
            network->defaultLeaderboardId = leaderboardIds.front().ingameId;
        }
        CopyMappings(leaderboardIds, network->leaderboardIds, "leaderboard");
        CopyMappings(achievementIds, network->achievementIds, "achievement");
        manager->RegisterSocialNetwork(network);
    }
    // Runs on every path, so Completed is also set when no network was registered.
    Finish();
    co_return;
}

void GameCenterSetting::Reflect(engine::Visitor& visitor) {
    BaseSocialNetworkSetting::Reflect(visitor);
    visitor.Field("leaderboardIds", leaderboardIds);
    visitor.Field("achievementIds", achievementIds);
}

} // namespace framework::modules::social
