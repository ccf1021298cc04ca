#pragma once

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::dailyreward {

class IDailyReward;

// Loads and saves the daily reward's progress in the current profile.
class DailyRewardExtensions {
public:
    // The reward works on the profile's own record from now on (a new one on a fresh profile).
    // Answers false in every case.
    static bool Load(IDailyReward& reward, core::IPersistentStorage& storage);
    // Writes the reward's record when it is the one the profile holds (the one Load handed over);
    // false when nothing was written.
    static bool Save(IDailyReward& reward, core::IPersistentStorage& storage);
};

} // namespace framework::modules::dailyreward
