/*
 * Starts trades of a single unit and previews what a pack can contain. Both StartTrade forms wrap
 * their sides in Seller and Buyer records and go through Run, which picks the process and calls
 * the manager. The PeekRewardInfo forms only read the tables: no random draw is made and no
 * inventory is touched.
 */
#include "framework/modules/exchange/TradeHelper.h"

#include "framework/modules/exchange/ExchangeErrorType.h"
#include "framework/modules/exchange/ExchangeHandler.h"
#include "framework/modules/exchange/ItemBundlePack.h"

namespace framework::modules::exchange {
namespace {

// Without a manager the request ends here through the failed callback, if there is one. An empty
// process id selects the full exchange process.
void Run(IExchangeManager* manager, const std::string& processId, std::shared_ptr<Seller> seller,
         std::shared_ptr<Buyer> buyer, ExchangeCustomParams customParams, ExchangeSuccess success,
         ExchangeFailed failed) {
    if (!manager) {
        if (failed) {
            failed(static_cast<int32_t>(ExchangeErrorType::NotProcessable), "No exchange manager");
        }
        return;
    }
    manager->Exchange(processId.empty() ? ExchangeHandler::EXCHANGE_PROCESS_FULL : processId,
                      std::move(seller), std::move(buyer), std::move(customParams), std::move(success),
                      std::move(failed));
}

} // namespace

void TradeHelper::StartTrade(IExchangeManager* manager, const std::string& itemId, bool idIsItem,
                             const std::shared_ptr<actor::IActor>& sellerActor,
                             const std::shared_ptr<actor::IActor>& buyerActor, ExchangeSuccess success,
                             ExchangeFailed failed, std::shared_ptr<ExchangeRate> customRate,
                             ExchangeCustomParams customParams, const std::string& processId) {
    std::shared_ptr<Seller> seller;
    if (sellerActor) {
        // The owner is stored as a shared_ptr to IActor, one of the exact types
        // SaveActorExchangeModule tests for; std::any_cast does not convert between pointer types,
        // so a type it does not list would leave the seller unsaved.
        seller = std::make_shared<Seller>(sellerActor, sellerActor->Get<inventory::IInventory>("default"));
        seller->customRate = std::move(customRate);
    }
    std::shared_ptr<Buyer> buyer;
    // A missing buyer actor is not reported here; the request goes on with a null buyer.
    if (buyerActor) {
        buyer = std::make_shared<Buyer>(buyerActor, itemId, 1,
                                        buyerActor->Get<inventory::IInventory>("default"), idIsItem);
    }
    Run(manager, processId, std::move(seller), std::move(buyer), std::move(customParams), std::move(success),
        std::move(failed));
}

void TradeHelper::StartTrade(IExchangeManager* manager, const std::string& itemId, bool idIsItem,
                             const std::shared_ptr<inventory::IInventory>& buyerInventory,
                             ExchangeSuccess success, ExchangeFailed failed,
                             std::shared_ptr<ExchangeRate> customRate, ExchangeCustomParams customParams,
                             const std::string& processId) {
    std::shared_ptr<Buyer> buyer;
    if (buyerInventory) {
        // The inventory is both the owner and the place for the goods, as no actor stands behind
        // it.
        buyer = std::make_shared<Buyer>(buyerInventory, itemId, 1, buyerInventory, idIsItem);
    }
    Run(manager, processId, nullptr, std::move(buyer), std::move(customParams), std::move(success),
        std::move(failed));
}

// Translates the exchange id into the item its rate sells, then peeks at that item. The result is
// empty when there is no table or no such rate.
std::vector<std::shared_ptr<BundleItem>>
TradeHelper::PeekRewardInfo(const std::string& exchangeId, IExchangeRateTable* exchangeRateTable,
                            core::IVirtualItemDatabase* itemDatabase) {
    auto rate = exchangeRateTable ? exchangeRateTable->GetRateByExchangeId(exchangeId) : nullptr;
    if (!rate) {
        return {};
    }
    return PeekRewardInfo(rate->itemId, itemDatabase);
}

// Joins the entries of every tier in tier order, whatever the tiers' probabilities: tiers of 2 and
// 3 entries give 5. A nested pack appears as one entry and is not expanded, and an item that is
// not a pack gives an empty list. The pointers are shared with the pack record, so changing an
// entry changes the pack's data.
std::vector<std::shared_ptr<BundleItem>>
TradeHelper::PeekRewardInfo(const std::string& itemId, core::IVirtualItemDatabase* itemDatabase) {
    std::vector<std::shared_ptr<BundleItem>> entries;
    auto pack =
        itemDatabase ? std::dynamic_pointer_cast<ItemBundlePack>(itemDatabase->GetRecord(itemId)) : nullptr;
    if (!pack) {
        return entries;
    }
    for (const auto& tier : pack->bundleTiers) {
        entries.insert(entries.end(), tier.bundleItems.begin(), tier.bundleItems.end());
    }
    return entries;
}

} // namespace framework::modules::exchange
