#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/IVirtualItemDatabase.h"
#include "framework/modules/actor/IActor.h"
#include "framework/modules/exchange/BundleItem.h"
#include "framework/modules/exchange/ExchangeRate.h"
#include "framework/modules/exchange/IExchangeManager.h"
#include "framework/modules/exchange/IExchangeRateTable.h"

namespace framework::modules::exchange {

// Shortcuts for one-unit trades and for listing what a pack can give.
class TradeHelper {
public:
    // Between two actors' "default" inventories; the rate, when given, replaces the table for this
    // trade. An empty process id means "default".
    static void StartTrade(IExchangeManager* manager, const std::string& itemId, bool idIsItem,
                           const std::shared_ptr<actor::IActor>& sellerActor,
                           const std::shared_ptr<actor::IActor>& buyerActor,
                           ExchangeSuccess success = nullptr, ExchangeFailed failed = nullptr,
                           std::shared_ptr<ExchangeRate> customRate = nullptr,
                           ExchangeCustomParams customParams = nullptr, const std::string& processId = "");
    // Into an inventory, without a seller (a custom rate has no seller to go to and is ignored).
    static void StartTrade(IExchangeManager* manager, const std::string& itemId, bool idIsItem,
                           const std::shared_ptr<inventory::IInventory>& buyerInventory,
                           ExchangeSuccess success = nullptr, ExchangeFailed failed = nullptr,
                           std::shared_ptr<ExchangeRate> customRate = nullptr,
                           ExchangeCustomParams customParams = nullptr, const std::string& processId = "");

    // Every entry of every tier of the pack the rate sells, tier by tier; empty when the rate, the
    // record or the pack is missing. Nothing is drawn.
    static std::vector<std::shared_ptr<BundleItem>> PeekRewardInfo(const std::string& exchangeId,
                                                                   IExchangeRateTable* exchangeRateTable,
                                                                   core::IVirtualItemDatabase* itemDatabase);
    static std::vector<std::shared_ptr<BundleItem>> PeekRewardInfo(const std::string& itemId,
                                                                   core::IVirtualItemDatabase* itemDatabase);
};

} // namespace framework::modules::exchange
