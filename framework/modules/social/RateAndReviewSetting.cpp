/*
 * Builds a RateAndReview from the configured values, gives it the profile's record and registers
 * it with the social manager. The values and the record go in before registration, so the manager
 * receives a network that is already set up. SocialNetworkInitializer must have set socialManager
 * before Initialize runs.
 */
#include "framework/modules/social/RateAndReviewSetting.h"

#include "engine/core/Log.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/social/ISocialManager.h"
#include "framework/modules/social/RateAndReview.h"
#include "framework/modules/social/RateAndReviewExtensions.h"

namespace framework::modules::social {

engine::Routine RateAndReviewSetting::Initialize() {
    // The manager is held weakly. When it is gone no network is made, yet Finish() is still
    // reached.
    if (auto manager = socialManager.lock()) {
        auto reviewer = std::make_shared<RateAndReview>();
        reviewer->currentVersion = version;
        reviewer->dayWillShowAfterAcceptLater = dayWillShowAfterAcceptLater;
        for (const ReviewShowRequireData& data : requireDatas) {
            if (!reviewer->requireDatas.TryAdd(data.key, data)) {
                engine::Log::Error("RateAndReviewSetting - duplicate requirement key \"" + data.key +
                                   "\" skipped");
            }
        }
        // Without a storage service the network is still registered, just without a profile
        // record.
        if (auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default")) {
            RateAndReviewExtensions::Load(*reviewer, *storage);
        }
        manager->RegisterSocialNetwork(reviewer);
    }
    Finish();
    co_return;
}

void RateAndReviewSetting::Reflect(engine::Visitor& visitor) {
    BaseSocialNetworkSetting::Reflect(visitor);
    visitor.Field("version", version);
    visitor.Field("dayWillShowAfterAcceptLater", dayWillShowAfterAcceptLater);
    visitor.Field("requireDatas", requireDatas);
}

} // namespace framework::modules::social
