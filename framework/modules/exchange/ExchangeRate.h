/*
 * Ties an item to its fee under an id of its own, so the same item can be offered at several
 * prices.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/core/ScriptableRecord.h"
#include "framework/modules/exchange/IExchangeFee.h"

namespace framework::modules::exchange {

// What one item costs: a record of the exchange-rate table, keyed by exchangeId.
class ExchangeRate : public core::ScriptableRecord {
public:
    std::string exchangeId;
    std::string itemId;
    // The concrete type selects the payment module, and BeginExchangeModule refuses a rate whose
    // fee is null or of an unknown kind.
    std::shared_ptr<IExchangeFee> fee;

    std::string Id() const override { return exchangeId; }
    void SetId(const std::string& id) override { exchangeId = id; }

    void Reflect(engine::Visitor& visitor) override {
        // The base record's fields are visited before the ones added here.
        core::ScriptableRecord::Reflect(visitor);
        visitor.Field("exchangeId", exchangeId);
        visitor.Field("itemId", itemId);
        visitor.Field("fee", fee);
    }
};

MENAGERIE_TYPE(ExchangeRate, "framework::modules::exchange::ExchangeRate", core::ScriptableRecord)

} // namespace framework::modules::exchange
