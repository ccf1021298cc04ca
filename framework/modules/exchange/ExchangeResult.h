#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/modules/exchange/IExchangeResult.h"
#include "framework/modules/inventory/InventoryItem.h"

namespace framework::modules::exchange {

// What the buyer receives for one request: the item asked for and every item handed over.
class ExchangeResult : public IExchangeResult {
public:
    std::string requestItemId;
    std::vector<std::shared_ptr<inventory::InventoryItem>> receivedItemList;

    void Reflect(engine::Visitor& visitor) override {
        visitor.Field("requestItemId", requestItemId);
        visitor.Field("receivedItemList", receivedItemList);
    }
};

MENAGERIE_TYPE(ExchangeResult, "framework::modules::exchange::ExchangeResult", IExchangeResult)

} // namespace framework::modules::exchange
