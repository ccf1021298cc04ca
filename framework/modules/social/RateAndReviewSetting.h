#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/modules/social/BaseSocialNetworkSetting.h"
#include "framework/modules/social/ReviewShowRequireData.h"

namespace framework::modules::social {

// Creates the rate-and-review network over the profile's record.
class RateAndReviewSetting : public BaseSocialNetworkSetting {
public:
    // A repeated requirement key is logged and skipped (the first entry stays), so the network
    // is still created and start-up goes on.
    engine::Routine Initialize() override;
    void Reflect(engine::Visitor& visitor) override;

    std::string version;
    int32_t dayWillShowAfterAcceptLater = 0;
    std::vector<ReviewShowRequireData> requireDatas;
};

MENAGERIE_TYPE(RateAndReviewSetting, "framework::modules::social::RateAndReviewSetting",
               BaseSocialNetworkSetting)

} // namespace framework::modules::social
