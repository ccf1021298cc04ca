#include "framework/modules/exchange/VirtualItemExchangeModule.h"

#include <vector>

#include "framework/modules/exchange/VirtualItemExchangeFee.h"

namespace framework::modules::exchange {

float VirtualItemExchangeModule::GetPriceModificator(const Seller& seller,
                                                     IExchangeRateTable* exchangeRateTable) const {
    return _priceModificator ? _priceModificator->GetFactor(seller, exchangeRateTable) : 0.0f;
}

void VirtualItemExchangeModule::Process(const std::shared_ptr<Seller>& seller,
                                        const std::shared_ptr<Buyer>& buyer,
                                        const ExchangeValue& passingParams,
                                        const ExchangeCustomParams& customParams) {
    auto fee = std::dynamic_pointer_cast<VirtualItemExchangeFee>(passingParams);
    if (!fee) {
        PassThrough(passingParams, customParams);
        return;
    }
    float factor = seller ? GetPriceModificator(*seller, _exchangeRates.get()) : 1.0f;
    std::vector<float> prices;
    prices.reserve(fee->exchangeModels.size());
    // Every line is checked before anything is taken.
    for (const auto& line : fee->exchangeModels) {
        float price = line.quantity * factor * static_cast<float>(buyer->totalRequest);
        auto held = buyer->inventory ? buyer->inventory->GetItemWithId(line.itemId) : nullptr;
        if (!held || price > held->quantity) {
            Fail(ExchangeErrorType::NotEnoughCurrency, "Not enough item " + line.itemId, nullptr,
                 customParams);
            return;
        }
        prices.push_back(price);
    }
    for (size_t i = 0; i < fee->exchangeModels.size(); ++i) {
        const std::string& itemId = fee->exchangeModels[i].itemId;
        buyer->inventory->UpdateItem(itemId, -prices[i], Source());
        if (seller && seller->inventory) {
            seller->inventory->UpdateItem(itemId, prices[i], Source());
        }
    }
    Complete(nullptr, customParams);
}

} // namespace framework::modules::exchange
