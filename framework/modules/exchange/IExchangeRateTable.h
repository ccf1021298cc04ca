/*
 * Finds exchange rates in two ways: an exchange id leads to a single rate, while an item id may
 * lead to several. The table base is inherited virtually, so an implementation that also reaches
 * it through another virtual path holds just one copy.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/IGameDataTable.h"
#include "framework/modules/exchange/ExchangeRate.h"

namespace framework::modules::exchange {

class IExchangeRateTable : public virtual core::IGameDataTable<ExchangeRate> {
public:
    virtual std::shared_ptr<ExchangeRate> GetRateByExchangeId(const std::string& exchangeId) = 0;
    // Every rate selling the item, in table order.
    virtual std::vector<std::shared_ptr<ExchangeRate>> GetRateByItemId(const std::string& itemId) = 0;
};

MENAGERIE_INTERFACE(IExchangeRateTable, "framework::modules::exchange::IExchangeRateTable", core::IDataTable)

} // namespace framework::modules::exchange
