/*
 * Binds to the registered daily reward at wake, forwards its event and passes on the calls of
 * scene controls. Those calls go through Daily, so they do nothing, or answer -1, once the
 * registry holds another service or none. Awake has to run first, as it fetches the service and
 * keeps the token that OnDestroy gives back.
 */
#include "framework/modules/dailyreward/DailyRewardBroadcaster.h"

#include "engine/os/DateTime.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/dailyreward/IDailyReward.h"

namespace framework::modules::dailyreward {

void DailyRewardBroadcaster::Awake() {
    _daily = core::ServiceLocator::Get<IDailyReward>("default");
    if (_daily) {
        _relayToken =
            _daily->SubscribeOnRewardGranted([this](IDailyReward& reward) { OnReceiveDaily.Invoke(reward); });
    }
}

void DailyRewardBroadcaster::OnDestroy() {
    IDailyReward* current = core::ServiceLocator::Get<IDailyReward>("default");
    // _daily is compared but not dereferenced, as it may already be freed; the token means
    // something only to the service that issued it.
    if (current && current == _daily) {
        current->UnsubscribeOnRewardGranted(_relayToken);
    }
    _daily = nullptr;
}

IDailyReward* DailyRewardBroadcaster::Daily() const {
    if (!_daily || core::ServiceLocator::Get<IDailyReward>("default") != _daily) {
        return nullptr;
    }
    return _daily;
}

void DailyRewardBroadcaster::CheckDailyReward() {
    if (IDailyReward* daily = Daily()) {
        daily->CheckForReward(engine::os::DateTime::Now());
    }
}

int DailyRewardBroadcaster::GetCurrentDay() {
    IDailyReward* daily = Daily();
    return daily && daily->UserData() ? daily->UserData()->currentDay : -1;
}

void DailyRewardBroadcaster::ClaimReward() {
    IDailyReward* daily = Daily();
    if (!daily) {
        return;
    }
    std::string id = daily->ClaimReward(engine::os::DateTime::Now());
    if (!id.empty()) {
        OnClaim.Invoke(id, *daily);
    }
}

} // namespace framework::modules::dailyreward
