#pragma once

#include <memory>
#include <vector>

#include "framework/core/IVirtualItemDatabase.h"
#include "framework/modules/exchange/BundleItem.h"
#include "framework/modules/exchange/ExchangeModule.h"
#include "framework/modules/exchange/IExchangeRateTable.h"
#include "framework/modules/exchange/ItemBundlePack.h"

namespace framework::modules::exchange {

// Takes the goods from the seller and builds the exchange result, opening bundle packs.
class OpenRewardExchangeModule : public ExchangeModule {
public:
    // How deep packs may nest inside packs; data that goes deeper (a pack that contains itself)
    // is cut off there with an error in the log.
    static constexpr int MaxBundleDepth = 8;

    OpenRewardExchangeModule(std::shared_ptr<core::IVirtualItemDatabase> itemDatabase,
                             std::shared_ptr<IExchangeRateTable> exchangeRateTable)
        : _itemDatabase(std::move(itemDatabase)), _exchangeRateTable(std::move(exchangeRateTable)) {}

    void Process(const std::shared_ptr<Seller>& seller, const std::shared_ptr<Buyer>& buyer,
                 const ExchangeValue& passingParams, const ExchangeCustomParams& customParams) override;

    // Opens the pack for the buyer's inventory: the entries drawn, in draw order.
    std::vector<std::shared_ptr<BundleItem>>
    GiveBundles(const ItemBundlePack& pack, const std::shared_ptr<inventory::IInventory>& inventory);

protected:
    struct Opening {
        int depth = 0;
        bool cutOff = false; // the depth limit was reached; no further pack of this opening opens
    };
    std::vector<std::shared_ptr<BundleItem>>
    GiveBundles(const ItemBundlePack& pack, const std::shared_ptr<inventory::IInventory>& inventory,
                Opening& opening);
    // One draw among the candidates; a nested pack gives everything it opened into.
    std::vector<std::shared_ptr<BundleItem>>
    GetBundleItem(const std::shared_ptr<inventory::IInventory>& inventory,
                  const std::vector<std::shared_ptr<BundleItem>>& candidates, Opening& opening);

private:
    std::shared_ptr<core::IVirtualItemDatabase> _itemDatabase;
    std::shared_ptr<IExchangeRateTable> _exchangeRateTable;
};

} // namespace framework::modules::exchange
