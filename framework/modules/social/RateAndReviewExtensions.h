#pragma once

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::social {

class RateAndReview;

// Loads and saves the rate-and-review record of the current profile.
class RateAndReviewExtensions {
public:
    // The reviewer works on the profile's own record from now on (a new one on a fresh profile).
    static bool Load(RateAndReview& reviewer, core::IPersistentStorage& storage);
    // Writes the profile's record, which is the reviewer's since Load.
    static void Save(RateAndReview& reviewer, core::IPersistentStorage& storage);
};

} // namespace framework::modules::social
