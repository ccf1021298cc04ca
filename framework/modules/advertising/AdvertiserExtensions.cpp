/*
 * Moves the advertiser's remove-ads flag and permission map to and from one AdvertiseSaveData
 * record in profile storage, which both directions fetch first.
 */
#include "framework/modules/advertising/AdvertiserExtensions.h"

#include "framework/core/IPersistentStorage.h"
#include "framework/modules/advertising/AdvertiseSaveData.h"

namespace framework::modules::advertising {

void AdvertiserExtensions::Save(IAdvertiser& advertiser, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<AdvertiseSaveData>();
    // With no permission object the saved map is left as it was, while the flag below is still
    // written.
    if (auto permission = advertiser.Permission()) {
        data->permissions = permission->Permissions();
    }
    data->removeAds = advertiser.RemoveAds();
    storage.SaveSingleProfileData<AdvertiseSaveData>(data);
}

bool AdvertiserExtensions::Load(IAdvertiser& advertiser, core::IPersistentStorage& storage) {
    auto data = storage.GetProfileData<AdvertiseSaveData>();
    if (data->removeAds) {
        advertiser.EnableRemoveAds();
    } else {
        advertiser.DisableRemoveAds();
    }
    if (data->permissions && !data->permissions->empty()) {
        if (auto permission = advertiser.Permission()) {
            permission->SetDefaultData(data->permissions);
        }
        // True even when the advertiser has no permission object to take the map.
        return true;
    }
    return false;
}

} // namespace framework::modules::advertising
