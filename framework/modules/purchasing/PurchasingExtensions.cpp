/*
 * Moves purchase state between a purchaser and its profile record. Lists are shared by pointer
 * rather than copied, so after either call the purchaser and the record refer to the same objects.
 */
#include "framework/modules/purchasing/PurchasingExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/purchasing/BasePurchaser.h"
#include "framework/modules/purchasing/PurchasingPedingSaveData.h"

namespace framework::modules::purchasing {

bool PurchasingExtensions::Save(IPurchaser& purchaser, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<PurchasingPedingSaveData>();
    data->pendings = purchaser.PendingPurchased();
    // Granted transaction ids exist only on BasePurchaser. Any other IPurchaser saves its pending
    // list alone and leaves the ids in the record as they were.
    if (auto* base = dynamic_cast<BasePurchaser*>(&purchaser)) {
        data->grantedTransactions = base->GrantedTransactions();
    }
    return storage.SaveSingleProfileData<PurchasingPedingSaveData>(data);
}

void PurchasingExtensions::Load(IPurchaser& purchaser, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<PurchasingPedingSaveData>();
    // A missing list is created in the record before it is handed over, so both sides hold the
    // same new object.
    if (!data->pendings) {
        data->pendings = std::make_shared<PurchasedProductList>();
    }
    purchaser.SetPendingPurchased(data->pendings);
    if (auto* base = dynamic_cast<BasePurchaser*>(&purchaser)) {
        if (!data->grantedTransactions) {
            data->grantedTransactions = std::make_shared<std::vector<std::string>>();
        }
        base->SetGrantedTransactions(data->grantedTransactions);
    }
}

} // namespace framework::modules::purchasing
