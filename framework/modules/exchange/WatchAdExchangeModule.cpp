#include "framework/modules/exchange/WatchAdExchangeModule.h"

#include "framework/modules/exchange/WatchAdExchangeFee.h"

namespace framework::modules::exchange {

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
    _customParams = customParams;
    _placement = fee->placement;
    std::weak_ptr<int> alive = _lifetime;
    _listening = true;
    _token = _advertiser->OnPlacementTriggered().Subscribe(
        [this, alive](const advertising::AdvertiserResult& result) {
            if (alive.lock()) {
                OnPlacementTriggered(result);
            }
        });
    bool shown = _advertiser->TriggerAdAtPlacement(_placement);
    // A trigger refused without any broadcast (interval thinning, an unknown choice rule) would
    // otherwise leave the step waiting for an outcome that never comes.
    if (!shown && _listening) {
        StopListening();
        Fail(ExchangeErrorType::WatchAdError, PlacementNotAvailable, nullptr, _customParams);
    }
}

void WatchAdExchangeModule::StopListening() {
    if (_listening) {
        _listening = false;
        _advertiser->OnPlacementTriggered().Unsubscribe(_token);
    }
}

void WatchAdExchangeModule::OnPlacementTriggered(const advertising::AdvertiserResult& result) {
    if (!_listening) {
        return;
    }
    StopListening();
    auto customParams = std::move(_customParams);
    _customParams.reset();
    if (result.showType == advertising::AdShowType::RewardedAd && result.success &&
        result.placement == _placement) {
        Complete(nullptr, customParams);
    } else {
        Fail(ExchangeErrorType::WatchAdError, PlacementNotAvailable, nullptr, customParams);
    }
}

} // namespace framework::modules::exchange
