#pragma once

#include <memory>
#include <vector>

#include "framework/core/IProfileData.h"
#include "framework/modules/exchange/IExchangeResult.h"

namespace framework::modules::store {

using PendingTransactionList = std::vector<std::shared_ptr<exchange::IExchangeResult>>;

// The store front's bought-but-undelivered results (the name is spelled as the save files know it).
class StoreFrontPedingTransactionSaveData : public core::IProfileData {
public:
    std::shared_ptr<PendingTransactionList> pendings = std::make_shared<PendingTransactionList>();

    void Reflect(engine::Visitor& visitor) override {
        if (!pendings) {
            pendings = std::make_shared<PendingTransactionList>();
        }
        visitor.Field("pendings", *pendings);
    }
};

MENAGERIE_TYPE(StoreFrontPedingTransactionSaveData,
               "framework::modules::store::StoreFrontPedingTransactionSaveData", core::IProfileData)

} // namespace framework::modules::store
