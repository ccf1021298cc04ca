#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/modules/social/ISocialNetwork.h"
#include "framework/modules/social/RateAndReviewSaveData.h"

namespace framework::modules::social {

// Remembers whether and when the player was asked to rate the application. The record is saved
// through the "default" storage on every change of its status or ask-later date.
class RateAndReview : public ISocialNetwork {
public:
    // A refusal given in an older version is forgotten: the record moves to the current version,
    // unrated, with no requirement data and an ask-later date of now, and is saved.
    void Initialize() override;
    void Login(const ILoginData* loginData, SocialResultCallback callback) override {}
    void Logout() override {}

    // NotRatedYet without a record; writes are ignored without one.
    ReviewStatus Status() const;
    void SetStatus(ReviewStatus status);
    // -1 without a record, 0 when the stored text is not a number.
    int64_t LastAskToWaitDate() const;
    void SetLastAskToWaitDate(int64_t fileTime);

    void SetSaveData(std::shared_ptr<RateAndReviewSaveData> saveData) { _reviewData = std::move(saveData); }
    const std::shared_ptr<RateAndReviewSaveData>& ReviewData() const { return _reviewData; }
    const std::shared_ptr<RateAndReviewSaveData>& UserData() const { return _reviewData; }

    // The platform's in-app review is not connected.
    bool RequestStoreReview() { return false; }

    std::string currentVersion;
    int32_t dayWillShowAfterAcceptLater = 0;
    engine::OrderedMap<std::string, ReviewShowRequireData> requireDatas;

private:
    void SaveRecord();

    std::shared_ptr<RateAndReviewSaveData> _reviewData;
};

} // namespace framework::modules::social
