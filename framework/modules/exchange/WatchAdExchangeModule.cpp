/*
 * Turns a watch-ad fee into a wait for one ad outcome. Process stores the custom params and the
 * placement, then triggers through the dispatcher shared for the advertiser; the result arrives in
 * OnPlacementOutcome, during that trigger or later. The waiting flag ensures that a started wait
 * is completed or failed at most once.
 */
#include "framework/modules/exchange/WatchAdExchangeModule.h"

#include "framework/modules/exchange/WatchAdDispatcher.h"
#include "framework/modules/exchange/WatchAdExchangeFee.h"

namespace framework::modules::exchange {

WatchAdExchangeModule::~WatchAdExchangeModule() {
    // The dispatcher lists this step by plain pointer, so it has to be taken off before the object
    // goes.
    StopWaiting();
}

void WatchAdExchangeModule::Process(const std::shared_ptr<Seller>& seller,
                                    const std::shared_ptr<Buyer>& buyer, const ExchangeValue& passingParams,
                                    const ExchangeCustomParams& customParams) {
    auto fee = std::dynamic_pointer_cast<WatchAdExchangeFee>(passingParams);
    if (!fee) {
        PassThrough(passingParams, customParams);
        return;
    }
    if (!_advertiser) {
        Fail(ExchangeErrorType::WatchAdError, PlacementNotAvailable, nullptr, customParams);
        return;
    }
    // Stored before the trigger, because the outcome may arrive before WaitAndTrigger returns.
    _customParams = customParams;
    _placement = fee->placement;
    _waiting = true;
    if (!_dispatcher) {
        _dispatcher = WatchAdDispatcher::For(_advertiser);
    }
    bool shown = _dispatcher->WaitAndTrigger(this, _placement);
    // A trigger refused without any broadcast (interval thinning, an unknown choice rule) would
    // otherwise leave the step waiting for an outcome that never comes.
    if (!shown && _waiting) {
        StopWaiting();
        // Moved out before Fail, so that a new Process started from it can store its own params
        // without having them wiped afterwards.
        auto params = std::move(_customParams);
        _customParams.reset();
        Fail(ExchangeErrorType::WatchAdError, PlacementNotAvailable, nullptr, params);
    }
}

void WatchAdExchangeModule::StopWaiting() {
    _waiting = false;
    if (_dispatcher) {
        _dispatcher->Forget(this);
    }
}

void WatchAdExchangeModule::OnPlacementOutcome(const advertising::AdvertiserResult& result) {
    if (!_waiting) {
        return;
    }
    StopWaiting();
    auto customParams = std::move(_customParams);
    _customParams.reset();
    // A shown ad of another type does not pay, even when it succeeded.
    if (result.showType == advertising::AdShowType::RewardedAd && result.success &&
        result.placement == _placement) {
        Complete(nullptr, customParams);
    } else {
        Fail(ExchangeErrorType::WatchAdError, PlacementNotAvailable, nullptr, customParams);
    }
}

} // namespace framework::modules::exchange
