#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/IProfileData.h"
#include "framework/modules/purchasing/PurchasedProduct.h"

namespace framework::modules::purchasing {

// The profile record of bought products that no listener has taken yet (the name is spelled as
// the save files know it). After a load or save its list is the purchaser's own list object.
class PurchasingPedingSaveData : public core::IProfileData {
public:
    std::shared_ptr<PurchasedProductList> pendings = std::make_shared<PurchasedProductList>();
    // Store transaction ids of the latest purchases a listener took, saved in the same step as
    // what they granted: a store that delivers one again (its answer was lost in a crash) is then
    // answered without granting it twice. Files without the field read as an empty list.
    std::shared_ptr<std::vector<std::string>> grantedTransactions =
        std::make_shared<std::vector<std::string>>();

    void Reflect(engine::Visitor& visitor) override {
        if (!pendings) {
            pendings = std::make_shared<PurchasedProductList>();
        }
        if (!grantedTransactions) {
            grantedTransactions = std::make_shared<std::vector<std::string>>();
        }
        visitor.Field("pendings", *pendings);
        visitor.Field("grantedTransactions", *grantedTransactions);
    }
};

MENAGERIE_TYPE(PurchasingPedingSaveData, "framework::modules::purchasing::PurchasingPedingSaveData",
               core::IProfileData)

} // namespace framework::modules::purchasing
