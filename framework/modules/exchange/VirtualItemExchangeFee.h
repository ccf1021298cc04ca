/*
 * Holds a price as a list of item lines, which the item exchange module recognises by a dynamic
 * cast and then charges; the lines are stored and reflected here without any check.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/modules/exchange/ExchangeFee.h"
#include "framework/modules/exchange/VirtualItemExchangeModel.h"

namespace framework::modules::exchange {

// A price in items: every cost line is paid.
class VirtualItemExchangeFee : public ExchangeFee {
public:
    // Several lines may name the same item; the module adds them up before it compares them with
    // what the buyer holds.
    std::vector<VirtualItemExchangeModel> exchangeModels;

    static std::shared_ptr<VirtualItemExchangeFee> Create(std::vector<VirtualItemExchangeModel> models) {
        auto fee = std::make_shared<VirtualItemExchangeFee>();
        fee->exchangeModels = std::move(models);
        return fee;
    }

    void Reflect(engine::Visitor& visitor) override { visitor.Field("exchangeModels", exchangeModels); }
};

MENAGERIE_TYPE(VirtualItemExchangeFee, "framework::modules::exchange::VirtualItemExchangeFee", ExchangeFee)

} // namespace framework::modules::exchange
