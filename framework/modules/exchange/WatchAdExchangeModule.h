#pragma once

#include <memory>
#include <string>

#include "framework/modules/advertising/IAdvertiser.h"
#include "framework/modules/exchange/ExchangeModule.h"

namespace framework::modules::exchange {

// Pays a watch-ad fee: shows the placement's rewarded ad and waits for the advertiser's outcome.
class WatchAdExchangeModule : public ExchangeModule {
public:
    static constexpr const char* PlacementNotAvailable = "Placement is not available";

    explicit WatchAdExchangeModule(advertising::IAdvertiser* advertiser) : _advertiser(advertiser) {}

    void Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                 const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) override;

private:
    void OnPlacementTriggered(const advertising::AdvertiserResult& result);
    void StopListening();

    advertising::IAdvertiser* _advertiser;
    std::string _placement;
    ExchangeCustomParams _customParams;
    bool _listening = false;
    int _token = 0;
    // Lets a subscription left behind tell that this module is gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

} // namespace framework::modules::exchange
