#pragma once

#include <memory>

#include "framework/modules/exchange/Buyer.h"
#include "framework/modules/exchange/ExchangeTypes.h"
#include "framework/modules/exchange/Seller.h"

namespace framework::modules::exchange {

// One step of an exchange chain. Every Process call ends, at once or later, with exactly one of:
// completed (the step is done; its passingParams go to the next step), terminated with isCompleted
// true (the request fails with that code and message), or terminated with isCompleted false, code
// NotProcessable and "Passing through!!" (the step does not apply; the next one gets the same value).
class IExchangeModule {
public:
    static constexpr const char* PassingThrough = "Passing through!!";

    virtual ~IExchangeModule() = default;
    virtual ExchangeProcessCompleted& OnProcessCompleted() = 0;
    virtual ExchangeProcessTerminated& OnProcessTerminated() = 0;
    // seller is none for a trade without one.
    virtual void Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                         const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) = 0;
};

} // namespace framework::modules::exchange
