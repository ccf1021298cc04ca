#pragma once

#include <memory>
#include <vector>

#include "framework/modules/advertising/IAdvertiser.h"

namespace framework::modules::exchange {

class WatchAdExchangeModule;

// The one listener of an advertiser on behalf of every waiting watch-ad step, of any chain: each
// outcome the advertiser broadcasts reaches at most one step, one waiting for that placement (the
// step whose trigger raised it, else the earliest one waiting). Outcomes of other placements
// reach none of them.
class WatchAdDispatcher {
public:
    // The dispatcher of that advertiser, made on first use.
    static std::shared_ptr<WatchAdDispatcher> For(advertising::IAdvertiser* advertiser);

    explicit WatchAdDispatcher(advertising::IAdvertiser* advertiser) : _advertiser(advertiser) {}

    // Makes the module wait for an outcome of its placement and triggers the ad; the advertiser's
    // answer (false: refused, maybe without any broadcast).
    bool WaitAndTrigger(WatchAdExchangeModule* module, const std::string& placement);
    void Forget(WatchAdExchangeModule* module);

private:
    void OnPlacementTriggered(const advertising::AdvertiserResult& result);
    WatchAdExchangeModule* Receiver(const std::string& placement) const;

    advertising::IAdvertiser* _advertiser;
    std::vector<WatchAdExchangeModule*> _waiting; // in the order they started waiting
    WatchAdExchangeModule* _triggering = nullptr;
    bool _subscribed = false;
    int _token = 0;
    // Lets a subscription left behind tell that this dispatcher is gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace framework::modules::exchange
