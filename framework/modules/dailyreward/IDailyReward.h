#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/os/DateTime.h"
#include "framework/modules/dailyreward/DailyRewardSaveData.h"
#include "framework/modules/dailyreward/IDailyRewardSetting.h"

namespace framework::modules::dailyreward {

class IDailyReward;

// Told when a reward has become pending.
using RewardGranted = std::function<void(IDailyReward& reward)>;

// A list of daily rewards with the player's place in it. Every `now` is a local date-time.
class IDailyReward {
public:
    virtual ~IDailyReward() = default;
    virtual int SubscribeOnRewardGranted(RewardGranted callback) = 0;
    virtual void UnsubscribeOnRewardGranted(int token) = 0;
    virtual const std::shared_ptr<DailyRewardSaveData>& UserData() const = 0;
    virtual void SetUserData(std::shared_ptr<DailyRewardSaveData> userData) = 0;
    virtual std::shared_ptr<IDailyRewardSetting> GetSetting() const = 0;
    virtual void Configuration(std::shared_ptr<IDailyRewardSetting> setting) = 0;
    virtual std::string ClaimReward(engine::os::DateTime now) = 0;
    virtual bool CheckForReward(engine::os::DateTime now) = 0;
    virtual int32_t GetCurrentRewardIndex(engine::os::DateTime now) = 0;
    virtual void Update(float delta) = 0;
    virtual int64_t DurationBeforeRewardInSeconds(engine::os::DateTime now) = 0;
};

} // namespace framework::modules::dailyreward
