#pragma once

#include <memory>
#include <string>

#include "framework/modules/exchange/ExchangeFee.h"

namespace framework::modules::exchange {

// A real-money price: the product of the purchase service to buy.
class IAPExchangeFee : public ExchangeFee {
public:
    std::string iapId;

    static std::shared_ptr<IAPExchangeFee> Create(std::string iapId) {
        auto fee = std::make_shared<IAPExchangeFee>();
        fee->iapId = std::move(iapId);
        return fee;
    }

    void Reflect(engine::Visitor& visitor) override { visitor.Field("iapId", iapId); }
};

MENAGERIE_TYPE(IAPExchangeFee, "framework::modules::exchange::IAPExchangeFee", ExchangeFee)

} // namespace framework::modules::exchange
