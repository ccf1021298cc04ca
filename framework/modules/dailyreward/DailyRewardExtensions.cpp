#include "framework/modules/dailyreward/DailyRewardExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/dailyreward/IDailyReward.h"

namespace framework::modules::dailyreward {

bool DailyRewardExtensions::Load(IDailyReward& reward, core::IPersistentStorage& storage) {
    reward.SetUserData(storage.GetProfileData<DailyRewardSaveData>());
    return false;
}

bool DailyRewardExtensions::Save(IDailyReward& reward, core::IPersistentStorage& storage) {
    return storage.SaveSingleProfileData(storage.GetProfileData<DailyRewardSaveData>());
}

} // namespace framework::modules::dailyreward
