#include "framework/modules/dailyreward/DailyRewardExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/dailyreward/IDailyReward.h"

namespace framework::modules::dailyreward {

bool DailyRewardExtensions::Load(IDailyReward& reward, core::IPersistentStorage& storage) {
    reward.SetUserData(storage.GetProfileData<DailyRewardSaveData>());
    return false;
}

bool DailyRewardExtensions::Save(IDailyReward& reward, core::IPersistentStorage& storage) {
    storage.GetProfileData<DailyRewardSaveData>(); // so the profile holds a record of the type
    if (!reward.UserData()) {
        return false;
    }
    // Only the reward's own record holds its claims; the storage writes it only when it is the
    // record it holds (the one Load handed over), and answers false otherwise.
    return storage.SaveSingleProfileData(reward.UserData());
}

} // namespace framework::modules::dailyreward
