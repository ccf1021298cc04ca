/*
 * Gives exchange modules their two events and the three ways to report on a request. A derived
 * Process ends by calling Complete, Fail or PassThrough; the handler listens to the events and
 * decides from them whether to advance or to stop. A Process that never reports leaves its request
 * at the head of the queue and holds up those behind it.
 */
#pragma once

#include <limits>
#include <string>

#include "framework/modules/exchange/ExchangeErrorType.h"
#include "framework/modules/exchange/IExchangeModule.h"
#include "framework/modules/inventory/InventoryUpdateSource.h"

namespace framework::modules::exchange {

// The events and reports every exchange module shares.
class ExchangeModule : public IExchangeModule {
public:
    static constexpr const char* ExchangeSource = "Exchange";

    ExchangeProcessCompleted& OnProcessCompleted() override { return _onProcessCompleted; }
    ExchangeProcessTerminated& OnProcessTerminated() override { return _onProcessTerminated; }

protected:
    // The handler may run the following modules and the caller's callback inside this call, so a
    // module should finish its own changes before reporting.
    void Complete(const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) {
        _onProcessCompleted.Invoke(passingParams, customParams);
    }
    void Fail(ExchangeErrorType code, const std::string& message, const ExchangeValue& passingParams,
              const ExchangeCustomParams& customParams) {
        // The leading true ends the request with this code and message; the value is not carried
        // further.
        _onProcessTerminated.Invoke(true, static_cast<int32_t>(code), message, passingParams, customParams);
    }
    void PassThrough(const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) {
        // The leading false sends the same value on to the next module, and the code and message
        // are ignored by the handler.
        _onProcessTerminated.Invoke(false, static_cast<int32_t>(ExchangeErrorType::NotProcessable),
                                    PassingThrough, passingParams, customParams);
    }
    // What the seller can give of an item: 0 without an entry, no limit for an infinite entry.
    static float StockOf(const Seller& seller, const std::string& itemId) {
        auto entry = seller.inventory ? seller.inventory->GetItemWithId(itemId) : nullptr;
        if (!entry) {
            return 0;
        }
        return entry->isInfiniteQuantity ? std::numeric_limits<float>::max() : entry->quantity;
    }
    // The "Exchange" source every inventory change of a module carries.
    static const inventory::InventoryUpdateSourcePtr& Source() {
        // Built on first use and then shared by all modules.
        static const auto source = inventory::InventoryUpdateSource::Make(ExchangeSource);
        return source;
    }

private:
    ExchangeProcessCompleted _onProcessCompleted;
    ExchangeProcessTerminated _onProcessTerminated;
};

} // namespace framework::modules::exchange
