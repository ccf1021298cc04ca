#pragma once

#include "framework/modules/exchange/IExchangeRateTable.h"
#include "framework/modules/exchange/Seller.h"

namespace framework::modules::exchange {

// A multiplier on the prices a seller asks.
class IRuntimePriceModificator {
public:
    virtual ~IRuntimePriceModificator() = default;
    virtual float GetFactor(const Seller& seller, IExchangeRateTable* exchangeRate) = 0;
};

} // namespace framework::modules::exchange
