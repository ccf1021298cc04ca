#pragma once

#include <memory>
#include <string>

#include "framework/modules/exchange/Buyer.h"
#include "framework/modules/exchange/ExchangeTypes.h"
#include "framework/modules/exchange/Seller.h"

namespace framework::modules::exchange {

// Runs one chain of modules for one request at a time, in arrival order.
class IExchangeHandler {
public:
    virtual ~IExchangeHandler() = default;
    virtual const std::string& ProcessId() const = 0;
    virtual bool IsProcessing() const = 0;
    virtual void Process(std::shared_ptr<Seller> seller, std::shared_ptr<Buyer> buyer,
                         ExchangeCustomParams customParams, ExchangeSuccess success,
                         ExchangeFailed failed) = 0;
};

} // namespace framework::modules::exchange
