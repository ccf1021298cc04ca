#pragma once

#include <memory>

#include "framework/modules/exchange/ExchangeModule.h"
#include "framework/modules/exchange/IExchangeRateTable.h"

namespace framework::modules::exchange {

// First step of every chain: resolves the rate, checks the amount, the seller's stock and the
// room in the buyer's inventory, and passes the rate's fee on.
class BeginExchangeModule : public ExchangeModule {
public:
    static constexpr const char* SoldOut = "Seller had sold out all the item";
    static constexpr const char* NoRoomFor = "Not enough room for item ";

    explicit BeginExchangeModule(std::shared_ptr<IExchangeRateTable> exchangeRate)
        : _exchangeRate(std::move(exchangeRate)) {}

    void Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                 const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) override;

private:
    std::shared_ptr<IExchangeRateTable> _exchangeRate;
};

} // namespace framework::modules::exchange
