/*
 * Keeps a pending flag beside a saved day counter and the time of the last claim. OnFrame and
 * OnPause lead to CheckForReward, which asks whether the counter still points into the list and
 * then whether the wait is over; BroadcastNewReward then sets the flag. ClaimReward clears it,
 * stamps the time and steps the counter, so the next wait is measured from that claim. Intervals
 * are compared in UTC, calendar days on the local clock.
 */
#include "framework/modules/dailyreward/DailyReward.h"

#include "engine/core/Runtime.h"

namespace framework::modules::dailyreward {
namespace {

using engine::os::DateTime;
using engine::os::TimeSpan;

// A local (or unspecified) moment as UTC; a UTC one unchanged.
DateTime AsUtc(DateTime moment) {
    return moment.Kind() == engine::os::DateTimeKind::Utc
               ? moment
               : moment.SpecifyKind(engine::os::DateTimeKind::Local).ToUniversalTime();
}

// The local wall-clock moment, for calendar-day arithmetic.
DateTime AsLocal(DateTime moment) {
    return moment.Kind() == engine::os::DateTimeKind::Utc ? moment.ToLocalTime() : moment;
}

} // namespace

DailyReward::DailyReward() : _userData(std::make_shared<DailyRewardSaveData>()) {}

void DailyReward::SetUserData(std::shared_ptr<DailyRewardSaveData> userData) {
    // Keeps _userData non-null, which the other methods rely on when they read it unchecked.
    _userData = userData ? std::move(userData) : std::make_shared<DailyRewardSaveData>();
}

void DailyReward::Configuration(std::shared_ptr<IDailyRewardSetting> setting) {
    _setting = std::dynamic_pointer_cast<DailyRewardSetting>(setting);
}

int32_t DailyReward::RewardCount() const {
    return _setting ? static_cast<int32_t>(_setting->Rewards.size()) : 0;
}

std::string DailyReward::ClaimReward(DateTime now) {
    if (!_setting || !_hasReward) {
        return "";
    }
    _userData->lastReceivedDay = AsUtc(now).ToFileTimeUtc();
    _hasReward = false;
    int32_t count = RewardCount();
    if (_userData->currentDay < 0 || _userData->currentDay >= count) {
        return "";
    }
    std::string id = _setting->Rewards[_userData->currentDay].RewardId;
    _userData->currentDay += 1;
    // With three rewards, claiming index 2 steps the counter to 3: Repeatable turns that into 0,
    // Infinite into 2, and with both set the later test leaves 2. With neither it stays 3, and
    // HasRewardLeft answers false from then on.
    if (_userData->currentDay >= count) {
        if (_setting->Repeatable) {
            _userData->currentDay = 0;
        }
        if (_setting->Infinite) {
            _userData->currentDay = count - 1;
        }
    }
    return id;
}

bool DailyReward::CheckForReward(DateTime now) {
    if (!_setting) {
        return false;
    }
    if (_hasReward) {
        return true;
    }
    // What is left is tested first: the due test may start the list over after a missed day,
    // which must not bring back a finished one-time list.
    if (!HasRewardLeft() || !IsRewardDue(now)) {
        return false;
    }
    BroadcastNewReward();
    return true;
}

bool DailyReward::IsRewardDue(DateTime now) {
    if (_userData->lastReceivedDay == -1) {
        return true;
    }
    if (_setting->EnableDailyOnNewDay) {
        return IsNewDay(now);
    }
    double passed = CalculateTimePassed(now);
    double interval = _setting->DurationForNextReceiveInSeconds;
    // With an interval of 3600, 7200 seconds since the claim restart the list, while 3600 up to
    // 7200 only make the next reward due. An interval of 0 is kept out, as passed >= 0 would
    // otherwise restart the list after an ordinary claim.
    if (_setting->MissOneDayReset && interval > 0 && passed >= 2 * interval) {
        _userData->currentDay = 0;
    }
    return passed >= interval;
}

bool DailyReward::HasRewardLeft() const {
    return _userData->currentDay >= 0 && _userData->currentDay < RewardCount();
}

int32_t DailyReward::GetCurrentRewardIndex(DateTime now) {
    if (!_setting || !_hasReward) {
        return -1;
    }
    int32_t count = RewardCount();
    if (_userData->currentDay < 0 || _userData->currentDay >= count) {
        return -1;
    }
    _userData->currentDay += 1;
    if (_userData->currentDay >= count) {
        if (_setting->Infinite) {
            _userData->currentDay = count - 1;
        } else if (_setting->Repeatable) {
            _userData->currentDay = 0;
        }
    }
    return _userData->currentDay;
}

void DailyReward::Update(float delta) {
    if (!_hasReward) {
        CheckForReward(DateTime::Now());
    }
}

int64_t DailyReward::DurationBeforeRewardInSeconds(DateTime now) {
    if (!_setting || _userData->lastReceivedDay == -1) {
        return 0;
    }
    DateTime next;
    if (_setting->EnableDailyOnNewDay) {
        // A claim at 22:00 local time gives the coming midnight, so at 23:30 there are 1800
        // seconds left. The midnight is turned into UTC to be comparable with nowUtc.
        DateTime nextMidnight = _userData->LastReceiveDay().Date().AddDays(1);
        next = nextMidnight.SpecifyKind(engine::os::DateTimeKind::Local).ToUniversalTime();
    } else {
        next = DateTime::FromFileTimeUtc(_userData->lastReceivedDay)
                   .AddSeconds(_setting->DurationForNextReceiveInSeconds);
    }
    DateTime nowUtc = AsUtc(now);
    if (next <= nowUtc) {
        return 0;
    }
    // Integer division drops the fraction, so the last part of a second before the due time also
    // reads as 0.
    return (next - nowUtc).Ticks() / TimeSpan::TicksPerSecond;
}

void DailyReward::BroadcastNewReward() {
    // Set before the listeners run, so that one claiming from its callback finds the reward
    // pending.
    _hasReward = true;
    _onRewardGranted.Invoke(*this);
}

bool DailyReward::IsNewDay(DateTime now) {
    if (_userData->lastReceivedDay == -1) {
        return true;
    }
    // Calendar days are counted on the local wall clock, so a 23- or 25-hour day still counts as one.
    TimeSpan span = AsLocal(now) - _userData->LastReceiveDay().Date();
    // The span starts at the midnight of the claim's date. After a claim on Monday at 23:00,
    // Tuesday 00:10 is 24 h 10 min on and simply a new day; Wednesday 00:10 is 48 h 10 min on and
    // restarts the list.
    if (_setting && _setting->MissOneDayReset && span >= TimeSpan::FromDays(2)) {
        _userData->currentDay = 0;
        return true;
    }
    return span >= TimeSpan::FromDays(1);
}

double DailyReward::CalculateTimePassed(DateTime now) const {
    if (_userData->lastReceivedDay == -1) {
        return -1;
    }
    return (AsUtc(now) - DateTime::FromFileTimeUtc(_userData->lastReceivedDay)).TotalSeconds();
}

void DailyReward::OnFrame() {
    auto* runtime = engine::Runtime::TryGet();
    Update(runtime ? static_cast<float>(runtime->deltaTime) : 0.0f);
}

void DailyReward::OnPause(bool paused) {
    if (!paused) {
        CheckForReward(DateTime::Now());
    }
}

} // namespace framework::modules::dailyreward
