/*
 * Finds rates either directly by exchange id or by scanning the records for an item id.
 */
#pragma once

#include "framework/core/ScriptableDataTable.h"
#include "framework/modules/exchange/IExchangeRateTable.h"

namespace framework::modules::exchange {

class ExchangeRateTable : public core::ScriptableDataTable<ExchangeRate>, public virtual IExchangeRateTable {
public:
    std::shared_ptr<ExchangeRate> GetRateByExchangeId(const std::string& exchangeId) override {
        return GetRecord(exchangeId);
    }
    std::vector<std::shared_ptr<ExchangeRate>> GetRateByItemId(const std::string& itemId) override {
        std::vector<std::shared_ptr<ExchangeRate>> rates;
        // Matches keep the order of the records, and BeginExchangeModule charges the first one, so
        // that order decides the price when an item has several rates.
        for (auto& [id, rate] : _records) {
            if (rate && rate->itemId == itemId) {
                rates.push_back(rate);
            }
        }
        return rates;
    }
};

MENAGERIE_TYPE(ExchangeRateTable, "framework::modules::exchange::ExchangeRateTable",
               core::BaseScriptableDataTable, IExchangeRateTable)

} // namespace framework::modules::exchange
