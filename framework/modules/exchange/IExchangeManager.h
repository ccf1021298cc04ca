#pragma once

#include <memory>
#include <string>

#include "framework/modules/exchange/IExchangeHandler.h"

namespace framework::modules::exchange {

// The exchange service: one handler per process id.
class IExchangeManager {
public:
    virtual ~IExchangeManager() = default;
    // The first handler of a process id stays.
    virtual IExchangeManager& AddHandler(std::shared_ptr<IExchangeHandler> exchangeHandler) = 0;
    // True when the process id has a handler that is not busy.
    virtual bool CanExchange(const std::string& processId) const = 0;
    virtual void Exchange(const std::string& processId, std::shared_ptr<Seller> seller,
                          std::shared_ptr<Buyer> buyer, ExchangeCustomParams customParams = nullptr,
                          ExchangeSuccess success = nullptr, ExchangeFailed failed = nullptr) = 0;
};

} // namespace framework::modules::exchange
