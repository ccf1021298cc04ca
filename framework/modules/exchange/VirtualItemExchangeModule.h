#pragma once

#include <memory>

#include "framework/modules/exchange/ExchangeModule.h"
#include "framework/modules/exchange/IExchangeRateTable.h"
#include "framework/modules/exchange/IRuntimePriceModificator.h"

namespace framework::modules::exchange {

// Pays an item fee: every cost line goes from the buyer to the seller, or nothing when one is short.
class VirtualItemExchangeModule : public ExchangeModule {
public:
    VirtualItemExchangeModule(std::shared_ptr<IExchangeRateTable> exchangeRates,
                              std::shared_ptr<IRuntimePriceModificator> priceModificator)
        : _exchangeRates(std::move(exchangeRates)), _priceModificator(std::move(priceModificator)) {}

    void Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                 const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) override;
    float GetPriceModificator(const Seller& seller, IExchangeRateTable* exchangeRateTable) const;

private:
    std::shared_ptr<IExchangeRateTable> _exchangeRates;
    std::shared_ptr<IRuntimePriceModificator> _priceModificator;
};

} // namespace framework::modules::exchange
