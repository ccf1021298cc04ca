/*
 * Takes payment for fees in a currency item and lets other values travel on down the chain. The
 * price is worked out and compared with the buyer's holding before either inventory changes, so a
 * refused request moves nothing.
 */
#include "framework/modules/exchange/CurrencyExchangeModule.h"

#include "framework/modules/exchange/CurrencyExchangeFee.h"

namespace framework::modules::exchange {

float CurrencyExchangeModule::GetPriceModificator(const Seller& seller,
                                                  IExchangeRateTable* exchangeRateTable) const {
    return _priceModificator ? _priceModificator->GetFactor(seller, exchangeRateTable) : 0.0f;
}

void CurrencyExchangeModule::Process(const std::shared_ptr<Seller>& seller,
                                     const std::shared_ptr<Buyer>& buyer, const ExchangeValue& passingParams,
                                     const ExchangeCustomParams& customParams) {
    // The cast also yields null for a null value, so a request with no fee left passes through
    // here.
    auto fee = std::dynamic_pointer_cast<CurrencyExchangeFee>(passingParams);
    if (!fee) {
        PassThrough(passingParams, customParams);
        return;
    }
    float factor = seller ? GetPriceModificator(*seller, _exchangeRates.get()) : 1.0f;
    // With quantity 5, factor 1 and a request for 3 the price is 15; holding exactly 15 is enough.
    float price = fee->quantity * factor * static_cast<float>(buyer->totalRequest);
    auto held = buyer->inventory ? buyer->inventory->GetItemWithId(fee->currencyId) : nullptr;
    if (!held || price > held->quantity) {
        Fail(ExchangeErrorType::NotEnoughCurrency, "Not enough currency " + fee->currencyId, nullptr,
             customParams);
        return;
    }
    buyer->inventory->UpdateItem(fee->currencyId, -price, Source());
    if (seller && seller->inventory) {
        seller->inventory->UpdateItem(fee->currencyId, price, Source());
    }
    // Null marks the fee as settled, so no later step can find it and charge again.
    Complete(nullptr, customParams);
}

} // namespace framework::modules::exchange
