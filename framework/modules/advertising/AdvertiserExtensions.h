#pragma once

#include "framework/modules/advertising/IAdvertiser.h"

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::advertising {

// Saves and restores the advertiser's permissions and remove-ads flag in the profile. Nothing
// saves by itself: the game calls Save.
class AdvertiserExtensions {
public:
    static void Save(IAdvertiser& advertiser, core::IPersistentStorage& storage);
    // Applies the saved remove-ads flag; installs the saved permission map and answers true when
    // it holds at least one entry.
    static bool Load(IAdvertiser& advertiser, core::IPersistentStorage& storage);
};

} // namespace framework::modules::advertising
