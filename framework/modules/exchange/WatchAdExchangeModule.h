#pragma once

#include <memory>
#include <string>

#include "framework/modules/advertising/IAdvertiser.h"
#include "framework/modules/exchange/ExchangeModule.h"

namespace framework::modules::exchange {

class WatchAdDispatcher;

// Pays a watch-ad fee: shows the placement's rewarded ad and waits for the advertiser's outcome
// of that placement. One outcome ends one step, whichever chain it runs in.
class WatchAdExchangeModule : public ExchangeModule {
public:
    static constexpr const char* PlacementNotAvailable = "Placement is not available";

    explicit WatchAdExchangeModule(advertising::IAdvertiser* advertiser) : _advertiser(advertiser) {}
    ~WatchAdExchangeModule() override;

    void Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                 const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) override;

    // An outcome of the placement this step waits for: a successful rewarded ad completes it,
    // anything else fails it.
    void OnPlacementOutcome(const advertising::AdvertiserResult& result);

    bool IsWaiting() const { return _waiting; }
    const std::string& WaitingFor() const { return _placement; }

private:
    void StopWaiting();

    advertising::IAdvertiser* _advertiser;
    std::string _placement;
    ExchangeCustomParams _customParams;
    bool _waiting = false;
    std::shared_ptr<WatchAdDispatcher> _dispatcher;
};

} // namespace framework::modules::exchange
