#include "framework/modules/exchange/BeginExchangeModule.h"

#include <limits>

#include "framework/modules/exchange/CurrencyExchangeFee.h"
#include "framework/modules/exchange/FreeExchangeFee.h"
#include "framework/modules/exchange/IAPExchangeFee.h"
#include "framework/modules/exchange/VirtualItemExchangeFee.h"
#include "framework/modules/exchange/WatchAdExchangeFee.h"

namespace framework::modules::exchange {
namespace {

bool IsKnownFee(const std::shared_ptr<IExchangeFee>& fee) {
    return std::dynamic_pointer_cast<FreeExchangeFee>(fee) ||
           std::dynamic_pointer_cast<CurrencyExchangeFee>(fee) ||
           std::dynamic_pointer_cast<VirtualItemExchangeFee>(fee) ||
           std::dynamic_pointer_cast<IAPExchangeFee>(fee) ||
           std::dynamic_pointer_cast<WatchAdExchangeFee>(fee);
}

} // namespace

void BeginExchangeModule::Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                                  const ExchangeValue& passingParams,
                                  const ExchangeCustomParams& customParams) {
    if (!buyer) {
        Fail(ExchangeErrorType::NotProcessable, "An exchange needs a buyer", nullptr, customParams);
        return;
    }
    const std::string& requested =
        buyer->requestExchangeId.empty() ? buyer->requestId : buyer->requestExchangeId;
    // A negative amount would run every price backwards and pay the buyer for taking goods.
    if (buyer->totalRequest <= 0) {
        Fail(ExchangeErrorType::NotProcessable,
             "Cant exchange " + std::to_string(buyer->totalRequest) + " of " + requested, nullptr,
             customParams);
        return;
    }
    constexpr float noLimit = std::numeric_limits<float>::max();
    std::shared_ptr<ExchangeRate> rate;
    float available = 0;
    if (seller && seller->customRate) {
        rate = seller->customRate;
        available = StockOf(*seller, rate->itemId);
    } else if (buyer->requestExchangeId.empty()) {
        if (_exchangeRate) {
            auto rates = _exchangeRate->GetRateByItemId(buyer->requestId);
            rate = rates.empty() ? nullptr : rates.front();
        }
        available = seller ? StockOf(*seller, buyer->requestId) : noLimit;
    } else {
        rate = _exchangeRate ? _exchangeRate->GetRateByExchangeId(buyer->requestExchangeId) : nullptr;
        available = seller ? (rate ? StockOf(*seller, rate->itemId) : 0) : noLimit;
    }
    // An item without a rate is not for sale: handing it out free, without a stock check, would
    // let any id be traded for nothing.
    if (!rate) {
        Fail(ExchangeErrorType::NoProductAvailable, "No exchange rate for " + requested, nullptr,
             customParams);
        return;
    }
    if (available <= 0 || available < static_cast<float>(buyer->totalRequest)) {
        Fail(ExchangeErrorType::NoProductAvailable, SoldOut, nullptr, customParams);
        return;
    }
    if (!IsKnownFee(rate->fee)) {
        Fail(ExchangeErrorType::NotProcessable, "Exchange rate " + rate->exchangeId + " has no known fee",
             nullptr, customParams);
        return;
    }
    // The goods are capped at the buyer's limit only when they arrive, after the price was taken:
    // a request the buyer has no room for is refused before anything is paid.
    bool paid = !std::dynamic_pointer_cast<FreeExchangeFee>(rate->fee);
    if (paid && buyer->inventory &&
        buyer->inventory->GetRoomForItem(rate->itemId) < static_cast<float>(buyer->totalRequest)) {
        Fail(ExchangeErrorType::NoRoomForItem, NoRoomFor + rate->itemId, nullptr, customParams);
        return;
    }
    Complete(rate->fee, customParams);
}

} // namespace framework::modules::exchange
