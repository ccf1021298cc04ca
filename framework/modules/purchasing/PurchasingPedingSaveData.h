#pragma once

#include <memory>

#include "framework/core/IProfileData.h"
#include "framework/modules/purchasing/PurchasedProduct.h"

namespace framework::modules::purchasing {

// The profile record of bought products that no listener has taken yet (the name is spelled as
// the save files know it). After a load or save its list is the purchaser's own list object.
class PurchasingPedingSaveData : public core::IProfileData {
public:
    std::shared_ptr<PurchasedProductList> pendings = std::make_shared<PurchasedProductList>();

    void Reflect(engine::Visitor& visitor) override {
        if (!pendings) {
            pendings = std::make_shared<PurchasedProductList>();
        }
        visitor.Field("pendings", *pendings);
    }
};

MENAGERIE_TYPE(PurchasingPedingSaveData, "framework::modules::purchasing::PurchasingPedingSaveData",
               core::IProfileData)

} // namespace framework::modules::purchasing
