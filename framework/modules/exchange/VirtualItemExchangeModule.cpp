/*
 * Charges a trade whose fee is a list of item lines and hands other fees on unchanged. Process
 * works in three passes: it prices each line, checks the summed price of each item against the
 * buyer's inventory, and only then moves the items. The order matters, because a payment that has
 * begun is not rolled back. Each call to Process ends by passing through, failing or completing,
 * with the same custom params handed on.
 */
#include "framework/modules/exchange/VirtualItemExchangeModule.h"

#include <algorithm>
#include <utility>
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
    // Only a trade with a seller has its price modified; without one the listed price is charged
    // as it stands.
    float factor = seller ? GetPriceModificator(*seller, _exchangeRates.get()) : 1.0f;
    std::vector<float> prices;
    prices.reserve(fee->exchangeModels.size());
    // What the price takes of each item, its lines added up, in the order the items first appear.
    std::vector<std::pair<std::string, float>> totals;
    for (const auto& line : fee->exchangeModels) {
        float price = line.quantity * factor * static_cast<float>(buyer->totalRequest);
        prices.push_back(price);
        // Summing catches lines that pass one by one but not together: with 5 held, lines of 3 and
        // 4 for one item need 7 and must fail.
        auto total = std::find_if(totals.begin(), totals.end(),
                                  [&](const auto& entry) { return entry.first == line.itemId; });
        if (total == totals.end()) {
            totals.emplace_back(line.itemId, price);
        } else {
            total->second += price;
        }
    }
    // Every item is checked before anything is taken: the full price or nothing.
    for (const auto& [itemId, price] : totals) {
        auto held = buyer->inventory ? buyer->inventory->GetItemWithId(itemId) : nullptr;
        if (!held || price > held->quantity) {
            Fail(ExchangeErrorType::NotEnoughCurrency, "Not enough item " + itemId, nullptr, customParams);
            return;
        }
    }
    // Payment goes line by line, so two lines of one item make two updates. The buyer's inventory
    // is not null here: without one the check above fails on the first item, and a fee without
    // lines skips this loop.
    for (size_t i = 0; i < fee->exchangeModels.size(); ++i) {
        const std::string& itemId = fee->exchangeModels[i].itemId;
        buyer->inventory->UpdateItem(itemId, -prices[i], Source());
        // Without a seller inventory the items just leave the buyer.
        if (seller && seller->inventory) {
            seller->inventory->UpdateItem(itemId, prices[i], Source());
        }
    }
    Complete(nullptr, customParams);
}

} // namespace framework::modules::exchange
