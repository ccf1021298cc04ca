/*
 * Describes a price as a currency item and an amount, which CurrencyExchangeModule recognises by
 * this type and charges to the buyer.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/modules/exchange/ExchangeFee.h"

namespace framework::modules::exchange {

// A price in one currency item, per unit.
class CurrencyExchangeFee : public ExchangeFee {
public:
    std::string currencyId;
    // Scaled by the seller's price factor and the requested count: 2.5 at factor 1 for 4 units
    // takes 10.
    float quantity = 0;

    static std::shared_ptr<CurrencyExchangeFee> Create(std::string currencyId, float quantity) {
        auto fee = std::make_shared<CurrencyExchangeFee>();
        fee->currencyId = std::move(currencyId);
        fee->quantity = quantity;
        return fee;
    }

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("currencyId", currencyId);
        visitor.Field("quantity", quantity);
    }
};

MENAGERIE_TYPE(CurrencyExchangeFee, "framework::modules::exchange::CurrencyExchangeFee", ExchangeFee)

} // namespace framework::modules::exchange
