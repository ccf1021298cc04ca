#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/modules/exchange/IExchangeManager.h"

namespace framework::modules::exchange {

class ExchangeManager : public IExchangeManager {
public:
    IExchangeManager& AddHandler(std::shared_ptr<IExchangeHandler> exchangeHandler) override;
    bool CanExchange(const std::string& processId) const override;
    // A buyer asking for 0 is served 1. A process id without a handler fails at once with
    // NotProcessable, so a caller never waits for a callback that cannot come.
    void Exchange(const std::string& processId, std::shared_ptr<Seller> seller, std::shared_ptr<Buyer> buyer,
                  ExchangeCustomParams customParams = nullptr, ExchangeSuccess success = nullptr,
                  ExchangeFailed failed = nullptr) override;

    std::shared_ptr<IExchangeHandler> GetHandler(const std::string& processId) const;

private:
    engine::OrderedMap<std::string, std::shared_ptr<IExchangeHandler>> _handlers;
};

} // namespace framework::modules::exchange
