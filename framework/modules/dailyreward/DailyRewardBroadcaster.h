#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace framework::modules::dailyreward {

class IDailyReward;

// Relays the daily reward to controls bound in the scene: a reward becoming pending, and claims.
class DailyRewardBroadcaster : public engine::Component {
public:
    using DailyRewardCallback = engine::Event<IDailyReward&>;
    using DailyRewardClaimCallback = engine::Event<const std::string&, IDailyReward&>;

    void Awake() override;
    void OnDestroy() override;

    void CheckDailyReward();
    // The day counter; -1 without a service.
    int GetCurrentDay();
    // Raises OnClaim when the claim hands out a reward.
    void ClaimReward();

    DailyRewardCallback OnReceiveDaily;
    DailyRewardClaimCallback OnClaim;

private:
    // The service fetched at wake while it is still the registered one, so a registry that was
    // cleared (logout) leaves the broadcaster idle rather than pointing at a freed service.
    IDailyReward* Daily() const;

    IDailyReward* _daily = nullptr;
    int _relayToken = 0;
};

MENAGERIE_TYPE(DailyRewardBroadcaster, "framework::modules::dailyreward::DailyRewardBroadcaster",
               engine::Component)

} // namespace framework::modules::dailyreward
