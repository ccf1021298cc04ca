/*
 * Takes a daily reward through claim, save, reopened storage and the next claim. Load makes the
 * reward work on the storage's own record, so a claim changes that record in place and Save only
 * has to write it out. A reward holding some other record is refused.
 */
#include <gtest/gtest.h>

#include "framework/modules/dailyreward/DailyReward.h"
#include "framework/modules/dailyreward/DailyRewardExtensions.h"
#include "tests/framework/modules/LiveOpsTestStorage.h"

using namespace framework::modules::dailyreward;
using engine::os::DateTime;

TEST(DailyRewardSaveTest, AClaimSavedThroughTheStorageIsThereAtTheNextStart) {
    liveops_tests::TestStorage storage;
    auto setting = std::make_shared<DailyRewardSetting>();
    setting->Rewards.resize(3);
    setting->Rewards[0].RewardId = "r0";
    setting->Rewards[1].RewardId = "r1";

    DailyReward reward;
    reward.Configuration(setting);
    EXPECT_FALSE(DailyRewardExtensions::Load(reward, storage.Get()));
    // The same object, not an equal copy: Save depends on the reward and the storage sharing it.
    EXPECT_EQ(reward.UserData(), storage.Get().GetProfileData<DailyRewardSaveData>());
    ASSERT_TRUE(reward.CheckForReward(DateTime::Local(2027, 3, 10, 9)));
    EXPECT_EQ(reward.ClaimReward(DateTime::Local(2027, 3, 10, 9)), "r0");
    EXPECT_TRUE(DailyRewardExtensions::Save(reward, storage.Get()));

    storage.Reopen();
    DailyReward next;
    next.Configuration(setting);
    DailyRewardExtensions::Load(next, storage.Get());
    // One claim was made, so the counter now points at index 1, which is r1.
    EXPECT_EQ(next.UserData()->currentDay, 1);
    EXPECT_EQ(next.UserData()->LastReceiveDay(), DateTime::Local(2027, 3, 10, 9));
    // Still 10 March, the day of the saved claim, so nothing is due until the local date changes.
    EXPECT_FALSE(next.CheckForReward(DateTime::Local(2027, 3, 10, 18)));
    ASSERT_TRUE(next.CheckForReward(DateTime::Local(2027, 3, 11, 7)));
    EXPECT_EQ(next.ClaimReward(DateTime::Local(2027, 3, 11, 7)), "r1");

    // Save wrote the storage's record whatever the reward held, and answered true. A record put in
    // by the setter is not the storage's: nothing is written over the saved one, and Save says so.
    next.SetUserData(std::make_shared<DailyRewardSaveData>());
    next.UserData()->currentDay = 9;
    EXPECT_FALSE(DailyRewardExtensions::Save(next, storage.Get()));
    storage.Reopen();
    // The claim of r1 moved the record in memory on without a save, and the 9 was refused, so the
    // file still holds the 1 from the first save.
    EXPECT_EQ(storage.Get().GetProfileData<DailyRewardSaveData>()->currentDay, 1);
}
