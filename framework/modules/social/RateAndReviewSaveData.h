#pragma once

#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/core/IProfileData.h"
#include "framework/modules/social/ReviewShowRequireData.h"
#include "framework/modules/social/ReviewStatus.h"

namespace framework::modules::social {

// Whether and when the player was asked to rate the application, per application version.
class RateAndReviewSaveData : public core::IProfileData {
public:
    std::string version;
    ReviewStatus status = ReviewStatus::NotRatedYet;
    // A UTC file time in decimal.
    std::string lastAskToWaitDateStr;
    engine::OrderedMap<std::string, ReviewShowRequireData> requirementDatas;

    // 0 when the text is not a number.
    int64_t LastAskToWaitDate() const;
    void SetLastAskToWaitDate(int64_t fileTime) { lastAskToWaitDateStr = std::to_string(fileTime); }

    void Reflect(engine::Visitor& visitor) override;
};

MENAGERIE_TYPE(RateAndReviewSaveData, "framework::modules::social::RateAndReviewSaveData", core::IProfileData)

} // namespace framework::modules::social
