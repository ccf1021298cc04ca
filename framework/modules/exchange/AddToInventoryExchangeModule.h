#pragma once

#include "framework/modules/exchange/ExchangeModule.h"

namespace framework::modules::exchange {

// Adds what the result lists to the buyer's inventory.
class AddToInventoryExchangeModule : public ExchangeModule {
public:
    void Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                 const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) override;
};

} // namespace framework::modules::exchange
