/*
 * Routes each exchange request to the handler registered under its process id. Requests that have
 * no handler or no buyer are answered through the failure callback without entering a queue.
 */
#include "framework/modules/exchange/ExchangeManager.h"

#include "engine/core/Log.h"
#include "framework/modules/exchange/ExchangeErrorType.h"

namespace framework::modules::exchange {

IExchangeManager& ExchangeManager::AddHandler(std::shared_ptr<IExchangeHandler> exchangeHandler) {
    if (exchangeHandler) {
        // The id is read once here, so changing it on the handler later does not change the key it
        // is found under.
        _handlers.TryAdd(exchangeHandler->ProcessId(), exchangeHandler);
    }
    return *this;
}

std::shared_ptr<IExchangeHandler> ExchangeManager::GetHandler(const std::string& processId) const {
    const auto* handler = _handlers.TryGet(processId);
    return handler ? *handler : nullptr;
}

bool ExchangeManager::CanExchange(const std::string& processId) const {
    // An unknown id gives false as well. Exchange does not consult this answer: a request to a
    // busy handler waits in its queue.
    auto handler = GetHandler(processId);
    return handler && !handler->IsProcessing();
}

void ExchangeManager::Exchange(const std::string& processId, std::shared_ptr<Seller> seller,
                               std::shared_ptr<Buyer> buyer, ExchangeCustomParams customParams,
                               ExchangeSuccess success, ExchangeFailed failed) {
    // This changes the caller's own buyer object. Negative amounts are left alone and are refused
    // by BeginExchangeModule.
    if (buyer && buyer->totalRequest == 0) {
        buyer->totalRequest = 1;
    }
    auto handler = GetHandler(processId);
    if (!handler || !buyer) {
        std::string message = handler ? "An exchange needs a buyer" : "No exchange process " + processId;
        engine::Log::Warning(message);
        if (failed) {
            failed(static_cast<int32_t>(ExchangeErrorType::NotProcessable), message);
        }
        return;
    }
    handler->Process(std::move(seller), std::move(buyer), std::move(customParams), std::move(success),
                     std::move(failed));
}

} // namespace framework::modules::exchange
