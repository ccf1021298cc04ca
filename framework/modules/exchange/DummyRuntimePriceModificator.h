#pragma once

#include "framework/modules/exchange/IRuntimePriceModificator.h"

namespace framework::modules::exchange {

// Leaves every price as it is.
class DummyRuntimePriceModificator : public IRuntimePriceModificator {
public:
    float GetFactor(const Seller& seller, IExchangeRateTable* exchangeRate) override { return 1; }
};

} // namespace framework::modules::exchange
