/*
 * Guards access to the player's review record and writes it to storage after each change made
 * here. Without a record, reads give fixed defaults and writes do nothing, so SetSaveData has to
 * come before Initialize for a refusal to be reset.
 */
#include "framework/modules/social/RateAndReview.h"

#include "engine/os/DateTime.h"
#include "framework/core/IPersistentStorage.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/social/RateAndReviewExtensions.h"

namespace framework::modules::social {

void RateAndReview::Initialize() {
    // Only a refusal from another version passes: Deny stored under "1.0" is reset when
    // currentVersion is "1.1". Any other status keeps its old version text.
    if (!_reviewData || _reviewData->version == currentVersion || _reviewData->status != ReviewStatus::Deny) {
        return;
    }
    _reviewData->version = currentVersion;
    _reviewData->status = ReviewStatus::NotRatedYet;
    _reviewData->requirementDatas.clear();
    // Sets the date on the record directly, because this class's own setter would save once more
    // before the save below.
    _reviewData->SetLastAskToWaitDate(engine::os::DateTime::UtcNow().ToFileTimeUtc());
    SaveRecord();
}

ReviewStatus RateAndReview::Status() const {
    return _reviewData ? _reviewData->status : ReviewStatus::NotRatedYet;
}

void RateAndReview::SetStatus(ReviewStatus status) {
    if (!_reviewData) {
        return;
    }
    _reviewData->status = status;
    SaveRecord();
}

int64_t RateAndReview::LastAskToWaitDate() const {
    return _reviewData ? _reviewData->LastAskToWaitDate() : -1;
}

void RateAndReview::SetLastAskToWaitDate(int64_t fileTime) {
    if (!_reviewData) {
        return;
    }
    _reviewData->SetLastAskToWaitDate(fileTime);
    SaveRecord();
}

// Without a "default" storage the change stays in memory only, and no error is raised.
void RateAndReview::SaveRecord() {
    if (auto* storage = core::ServiceLocator::Get<core::IPersistentStorage>("default")) {
        RateAndReviewExtensions::Save(*this, *storage);
    }
}

} // namespace framework::modules::social
