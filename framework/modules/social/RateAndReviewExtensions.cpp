/*
 * Hands the current profile's record to the reviewer on load and writes that same record back on
 * save, so nothing has to be copied back first.
 */
#include "framework/modules/social/RateAndReviewExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/social/RateAndReview.h"

namespace framework::modules::social {

bool RateAndReviewExtensions::Load(RateAndReview& reviewer, core::IPersistentStorage& storage) {
    reviewer.SetSaveData(storage.GetProfileData<RateAndReviewSaveData>());
    // No path here reports a failure.
    return true;
}

void RateAndReviewExtensions::Save(RateAndReview& reviewer, core::IPersistentStorage& storage) {
    storage.SaveSingleProfileData<RateAndReviewSaveData>(storage.GetProfileData<RateAndReviewSaveData>());
}

} // namespace framework::modules::social
