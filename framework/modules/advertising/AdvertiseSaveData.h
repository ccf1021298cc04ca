/*
 * Carries the advertiser's saved state through a visitor, holding the permissions by shared
 * pointer so the record and its user can work on one map.
 */
#pragma once

#include <memory>

#include "framework/core/IProfileData.h"
#include "framework/modules/advertising/AdPermissionInfo.h"

namespace framework::modules::advertising {

// The advertiser's profile record: the player's permission values and the remove-ads flag.
class AdvertiseSaveData : public core::IProfileData {
public:
    std::shared_ptr<AdPermissionMap> permissions = std::make_shared<AdPermissionMap>();
    bool removeAds = false;

    void Reflect(engine::Visitor& visitor) override {
        // The dereference below needs a map, so a null pointer becomes an empty one first.
        if (!permissions) {
            permissions = std::make_shared<AdPermissionMap>();
        }
        // The visitor gets the map itself, so other holders see what it writes.
        visitor.Field("permissions", *permissions);
        visitor.Field("removeAds", removeAds);
    }
};

MENAGERIE_TYPE(AdvertiseSaveData, "framework::modules::advertising::AdvertiseSaveData", core::IProfileData)

} // namespace framework::modules::advertising
