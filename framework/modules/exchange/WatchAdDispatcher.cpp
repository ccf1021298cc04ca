/*
 * Routes the outcomes an advertiser broadcasts to the watch-ad steps waiting for them.
 * WaitAndTrigger lists a step, subscribes if needed and triggers its ad; an outcome then goes
 * through Receiver, which picks the step, and takes that step off the list before telling it. The
 * list holds plain pointers, so a step must call Forget before it is destroyed.
 */
#include "framework/modules/exchange/WatchAdDispatcher.h"

#include <algorithm>

#include "framework/modules/exchange/SharedPerService.h"
#include "framework/modules/exchange/WatchAdExchangeModule.h"

namespace framework::modules::exchange {

std::shared_ptr<WatchAdDispatcher> WatchAdDispatcher::For(advertising::IAdvertiser* advertiser) {
    return SharedPerService<WatchAdDispatcher>(advertiser);
}

bool WatchAdDispatcher::WaitAndTrigger(WatchAdExchangeModule* module, const std::string& placement) {
    if (std::find(_waiting.begin(), _waiting.end(), module) == _waiting.end()) {
        _waiting.push_back(module);
    }
    if (!_subscribed) {
        // The handler keeps a weak pointer, since a shared one would hold the marker alive and
        // hide that the dispatcher is gone.
        std::weak_ptr<int> alive = _lifetime;
        _token = _advertiser->OnPlacementTriggered().Subscribe(
            [this, alive](const advertising::AdvertiserResult& result) {
                if (alive.lock()) {
                    OnPlacementTriggered(result);
                }
            });
        _subscribed = true;
    }
    // An outcome raised during the trigger can start another step's trigger, so the outer step is
    // put back afterwards. With A and B waiting for one placement, an outcome raised inside B's
    // trigger goes to B, while one that arrives later goes to A, which waited first.
    WatchAdExchangeModule* outer = _triggering;
    _triggering = module;
    bool shown = _advertiser->TriggerAdAtPlacement(placement);
    _triggering = outer;
    return shown;
}

void WatchAdDispatcher::Forget(WatchAdExchangeModule* module) {
    std::erase(_waiting, module);
    if (_triggering == module) {
        _triggering = nullptr;
    }
}

WatchAdExchangeModule* WatchAdDispatcher::Receiver(const std::string& placement) const {
    // An outcome raised inside a step's own trigger is that step's.
    if (_triggering && _triggering->WaitingFor() == placement &&
        std::find(_waiting.begin(), _waiting.end(), _triggering) != _waiting.end()) {
        return _triggering;
    }
    for (WatchAdExchangeModule* module : _waiting) {
        if (module->WaitingFor() == placement) {
            return module;
        }
    }
    return nullptr;
}

void WatchAdDispatcher::OnPlacementTriggered(const advertising::AdvertiserResult& result) {
    WatchAdExchangeModule* module = Receiver(result.placement);
    if (!module) {
        return;
    }
    Forget(module);
    if (_waiting.empty() && _subscribed) {
        _subscribed = false;
        _advertiser->OnPlacementTriggered().Unsubscribe(_token);
    }
    // Called last, with the list and subscription already settled, because the step may start a
    // new wait from here, which then subscribes again.
    module->OnPlacementOutcome(result);
}

} // namespace framework::modules::exchange
