#pragma once

#include <memory>

#include "framework/core/IFrameEventReceiver.h"
#include "framework/modules/dailyreward/DailyRewardSetting.h"
#include "framework/modules/dailyreward/IDailyReward.h"

namespace framework::modules::dailyreward {

// The daily reward, driven by the frame runner: every frame while no reward is pending, and on
// resume, it checks whether the next reward is due and, when it is, makes it pending and raises
// OnRewardGranted once. A claim hands out the pending reward's id and records its time.
//
// Due means: the first reward at once; with EnableDailyOnNewDay, on a later local calendar day than
// the last claim; otherwise once DurationForNextReceiveInSeconds have passed since it. With
// MissOneDayReset a missed day (two calendar days or more since the last claim's date; with the
// interval, two intervals or more) starts the list over. Nothing is pending while the list has run
// out. Times are stored in UTC, so calendar days follow the device's current zone and intervals
// count real seconds across daylight-saving changes.
class DailyReward : public IDailyReward, public core::IFrameEventReceiver {
public:
    DailyReward();

    int SubscribeOnRewardGranted(RewardGranted callback) override {
        return _onRewardGranted.Subscribe(std::move(callback));
    }
    void UnsubscribeOnRewardGranted(int token) override { _onRewardGranted.Unsubscribe(token); }
    const std::shared_ptr<DailyRewardSaveData>& UserData() const override { return _userData; }
    // None stands for a fresh record.
    void SetUserData(std::shared_ptr<DailyRewardSaveData> userData) override;
    std::shared_ptr<IDailyRewardSetting> GetSetting() const override { return _setting; }
    // Anything but a DailyRewardSetting clears the setting.
    void Configuration(std::shared_ptr<IDailyRewardSetting> setting) override;

    // The pending reward's id; "" without a setting, without a pending reward, or when the list has
    // run out (the claim is then spent all the same).
    std::string ClaimReward(engine::os::DateTime now) override;
    // Whether a reward is pending, making the next one pending when it is due.
    bool CheckForReward(engine::os::DateTime now) override;
    // Advances the day counter as a claim does; -1 without a pending reward or when run out.
    int32_t GetCurrentRewardIndex(engine::os::DateTime now) override;
    void Update(float delta) override;
    // Whole seconds until the next reward is due; 0 when it is due or nothing was ever claimed.
    int64_t DurationBeforeRewardInSeconds(engine::os::DateTime now) override;

    // Makes a reward pending and tells the listeners.
    void BroadcastNewReward();
    // True when nothing was ever claimed or `now` is on a later local day than the last claim;
    // with MissOneDayReset, two days or more also start the list over.
    bool IsNewDay(engine::os::DateTime now);
    // Seconds since the last claim; -1 when nothing was ever claimed.
    double CalculateTimePassed(engine::os::DateTime now) const;
    bool HasReward() const { return _hasReward; }

    // Frame runner calls.
    void OnStart() override {}
    void OnFrame() override;
    void OnLateFrame() override {}
    void OnQuit() override {}
    void OnPause(bool paused) override;
    bool HasStarted() const override { return _hasStarted; }
    void SetHasStarted(bool started) override { _hasStarted = started; }
    bool NeedFrame() const override { return true; }
    bool NeedLateFrame() const override { return false; }
    bool WillRemoved() const override { return _willRemoved; }
    void SetWillRemoved(bool willRemoved) override { _willRemoved = willRemoved; }

private:
    bool IsRewardDue(engine::os::DateTime now);
    bool HasRewardLeft() const;
    int32_t RewardCount() const;

    engine::Event<IDailyReward&> _onRewardGranted;
    std::shared_ptr<DailyRewardSetting> _setting;
    bool _hasReward = false;
    std::shared_ptr<DailyRewardSaveData> _userData;
    bool _hasStarted = false;
    bool _willRemoved = false;
};

} // namespace framework::modules::dailyreward
