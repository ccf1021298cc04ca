/*
 * Turns the record's date text back into a number and names the fields a visitor sees.
 */
#include "framework/modules/social/RateAndReviewSaveData.h"

#include <charconv>

namespace framework::modules::social {

int64_t RateAndReviewSaveData::LastAskToWaitDate() const {
    int64_t value = 0;
    const char* begin = lastAskToWaitDateStr.data();
    const char* end = begin + lastAskToWaitDateStr.size();
    auto [ptr, error] = std::from_chars(begin, end, value);
    // Both tests are needed: "12x" parses as 12 with ptr short of the end, and a number too large
    // for int64_t sets error. Either one gives 0.
    if (error != std::errc() || ptr != end) {
        return 0;
    }
    return value;
}

void RateAndReviewSaveData::Reflect(engine::Visitor& visitor) {
    core::IProfileData::Reflect(visitor);
    visitor.Field("version", version);
    visitor.Field("status", status);
    visitor.Field("lastAskToWaitDateStr", lastAskToWaitDateStr);
    visitor.Field("requirementDatas", requirementDatas);
}

} // namespace framework::modules::social
