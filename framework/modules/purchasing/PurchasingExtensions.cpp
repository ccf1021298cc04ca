#include "framework/modules/purchasing/PurchasingExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/purchasing/PurchasingPedingSaveData.h"

namespace framework::modules::purchasing {

void PurchasingExtensions::Save(IPurchaser& purchaser, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<PurchasingPedingSaveData>();
    data->pendings = purchaser.PendingPurchased();
    storage.SaveSingleProfileData<PurchasingPedingSaveData>(data);
}

void PurchasingExtensions::Load(IPurchaser& purchaser, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<PurchasingPedingSaveData>();
    if (!data->pendings) {
        data->pendings = std::make_shared<PurchasedProductList>();
    }
    purchaser.SetPendingPurchased(data->pendings);
}

} // namespace framework::modules::purchasing
